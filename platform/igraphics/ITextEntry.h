#pragma once

#include "IRECT.h"
#include "IText.h"

#include <string>

namespace iplug
{
namespace igraphics
{
class IControl;

// The toolkit's typed-entry field while it is open: which control and value
// it edits, where it lies, the style it was opened with (taken from the
// control's text style at that moment) and the text in it. A host window
// would show an edit box; here the text is filled in and confirmed through
// IGraphics.
struct ITextEntry
{
  IControl* mControl = nullptr;
  int mValIdx = 0;
  IRECT mBounds;
  IText mText;
  std::string mString;
};
} // namespace igraphics
} // namespace iplug
