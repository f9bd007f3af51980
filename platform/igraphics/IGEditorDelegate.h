#pragma once

#include "IPlugEditorDelegate.h"

#include <functional>
#include <memory>

namespace iplug
{
namespace igraphics
{
class IGraphics;

// The editor delegate of a plug-in with a bitmap editor: holds the two
// editor functions that the plug-in installs, builds the graphics object
// when the host opens the editor window and deletes it when it closes, and
// shows parameter values on the controls bound to them.
class IGEditorDelegate : public IEditorDelegate
{
public:
  // Main thread; allocates: the parameters of the neutral delegate.
  explicit IGEditorDelegate(int nParams);
  ~IGEditorDelegate() override;

  // Creates the graphics object (no argument; the caller owns the result).
  std::function<IGraphics*()> mMakeGraphicsFunc;
  // Fills a new graphics object with controls.
  std::function<void(IGraphics*)> mLayoutFunc;

  // Main thread; allocates. Builds the editor: CreateGraphics (the remembered
  // size and scale of the last editor applied when all three are non-zero),
  // the graphics object's window, LayoutUI, then OnUIOpen. Returns the view,
  // or null when no graphics object was made. A second call while open
  // returns the open view.
  void* OpenWindow(void* pParent) override;
  // Main thread. Records width, height and scale, closes the window and
  // deletes the graphics object with all its controls. Nothing when closed.
  void CloseWindow() override;

  // Main thread; allocates. Runs the make-graphics function.
  virtual IGraphics* CreateGraphics();
  // Main thread; allocates. Runs the layout function on the graphics.
  virtual void LayoutUI(IGraphics* pGraphics);

  // Main thread. Shows the value on every control bound to the parameter
  // (normalising it when needed), then the neutral delegate's reaction
  // (OnParamChangeUI with the delegate source).
  void SendParameterValueFromDelegate(int paramIdx, double value, bool normalized) override;
  // Main thread. Shows a normalised value on the control with the tag.
  void SendControlValueFromDelegate(int ctrlTag, double normalizedValue);

  // The open editor's graphics object, null while none is open.
  IGraphics* GetUI() const { return mGraphics.get(); }

  // What the last editor had when it closed (0 before any closed).
  int GetLastWidth() const { return mLastWidth; }
  int GetLastHeight() const { return mLastHeight; }
  float GetLastScale() const { return mLastScale; }

private:
  std::unique_ptr<IGraphics> mGraphics;
  void* mView = nullptr;
  int mLastWidth = 0;
  int mLastHeight = 0;
  float mLastScale = 0.f;
};
} // namespace igraphics
} // namespace iplug
