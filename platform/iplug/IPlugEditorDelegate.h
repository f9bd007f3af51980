#pragma once

#include "IPlugConstants.h"
#include "IPlugParameter.h"

#include <memory>
#include <vector>

namespace iplug
{
// The plug-in as the editor sees it: it owns the parameter objects, carries
// the hooks through which parameter changes reach the plug-in and its
// editor, and the window hooks that the editor toolkit implements.
class IEditorDelegate
{
public:
  // Main thread; allocates: creates nParams blank parameters.
  explicit IEditorDelegate(int nParams);
  virtual ~IEditorDelegate();
  IEditorDelegate(const IEditorDelegate&) = delete;
  IEditorDelegate& operator=(const IEditorDelegate&) = delete;

  // --- parameters (any thread; no allocation) ---
  int NParams() const { return static_cast<int>(mParams.size()); }
  // Null for an index outside 0 .. NParams() - 1.
  IParam* GetParam(int paramIdx);
  const IParam* GetParam(int paramIdx) const;

  // --- hooks the plug-in overrides ---

  // Audio thread (host automation) or main thread (editor edits, resets,
  // recalls); must not allocate. Hands the index on to OnParamChange(int);
  // an index outside the parameter list is ignored.
  virtual void OnParamChange(int paramIdx, EParamSource source, int sampleOffset = -1);
  // Audio or main thread; must not allocate. The parameter already holds its
  // new value. Empty by default.
  virtual void OnParamChange(int paramIdx) { (void)paramIdx; }
  // Main thread; may allocate. The editor-side reaction to a change. Empty by
  // default.
  virtual void OnParamChangeUI(int paramIdx, EParamSource source = kUnknown)
  {
    (void)paramIdx;
    (void)source;
  }
  // Main thread; allocates only if the hooks do. For every index in order:
  // OnParamChange(i, source, -1), then OnParamChangeUI(i, source).
  virtual void OnParamReset(EParamSource source);
  // Main thread; may allocate. After stored values were applied: for every
  // index in order, SendParameterValueFromDelegate with the normalised value.
  virtual void OnRestoreState();
  // Main thread; may allocate. Right after the editor was built: for every
  // index in order, SendParameterValueFromDelegate with the normalised value.
  virtual void OnUIOpen();
  // Main thread; may allocate. The editor is about to go. Empty by default.
  virtual void OnUIClose() {}

  // --- plug-in to editor (main thread; may allocate) ---
  // Shows a value on the controls bound to the parameter (the editor toolkit
  // overrides this and then calls it), then OnParamChangeUI(idx, kDelegate).
  // An index outside the list is ignored.
  virtual void SendParameterValueFromDelegate(int paramIdx, double value, bool normalized);

  // --- editor to plug-in (main thread; may allocate), called by controls ---
  // A gesture on the parameter starts or ends; the plug-in base tells the host.
  virtual void BeginInformHostOfParamChangeFromUI(int paramIdx) { (void)paramIdx; }
  virtual void EndInformHostOfParamChangeFromUI(int paramIdx) { (void)paramIdx; }
  // An edit: the plug-in base sets the parameter, calls OnParamChange with
  // kUI and tells the host, then calls this base version, which calls
  // OnParamChangeUI(idx, kUI). An index outside the list is ignored.
  virtual void SendParameterValueFromUI(int paramIdx, double normalizedValue);
  // The editor changed its size (points). Stores it; the plug-in base may
  // also tell the host. Returns true when the size was taken.
  virtual bool EditorResizeFromUI(int viewWidth, int viewHeight, bool needsPlatformResize);

  // --- window (main thread; allocates), implemented by the editor toolkit ---
  // Builds the editor into the parent window; returns the view or null.
  virtual void* OpenWindow(void* pParent)
  {
    (void)pParent;
    return nullptr;
  }
  virtual void CloseWindow() {}

  // --- editor size in points (main thread) ---
  int GetEditorWidth() const { return mEditorWidth; }
  int GetEditorHeight() const { return mEditorHeight; }
  void SetEditorSize(int width, int height);
  void SetSizeConstraints(int minW, int maxW, int minH, int maxH);
  int GetMinWidth() const { return mMinWidth; }
  int GetMaxWidth() const { return mMaxWidth; }
  int GetMinHeight() const { return mMinHeight; }
  int GetMaxHeight() const { return mMaxHeight; }

protected:
  std::vector<std::unique_ptr<IParam>> mParams;

private:
  int mEditorWidth = 0;
  int mEditorHeight = 0;
  int mMinWidth = 0;
  int mMaxWidth = 0;
  int mMinHeight = 0;
  int mMaxHeight = 0;
};
} // namespace iplug
