#pragma once

// Build-wide defaults of the editor toolkit. A deliverable may override the
// macros with compile definitions; every control's text style starts from
// them.

#ifndef DEFAULT_FONT
#define DEFAULT_FONT "Poppins-Medium"
#endif

#ifndef DEFAULT_TEXT_SIZE
#define DEFAULT_TEXT_SIZE 17.f
#endif

#ifndef DEFAULT_FPS
#define DEFAULT_FPS 60
#endif

#ifndef DEFAULT_GEARING
#define DEFAULT_GEARING 4.0
#endif

namespace iplug
{
namespace igraphics
{
// No tag: the control cannot be found by GetControlWithTag.
constexpr int kNoTag = -1;
// No parameter bound to a control's value.
constexpr int kNoParameter = -1;
// All values of a control.
constexpr int kNoValIdx = -1;

// The largest image scale that LoadBitmap searches for ("@3x").
constexpr int kMaxImageScale = 3;
// Longest font id that IText keeps (bytes, without the terminator).
constexpr int kMaxFontIdLen = 63;
} // namespace igraphics
} // namespace iplug
