#pragma once

#include "Canvas.h"
#include "IBitmap.h"
#include "IColor.h"
#include "IControl.h"
#include "IGraphicsConstants.h"
#include "IGraphicsEnums.h"
#include "IMouseMod.h"
#include "IRECT.h"
#include "IText.h"
#include "ITextEntry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace iplug
{
namespace igraphics
{
class FontFace;
class ICornerResizerControl;
class IGEditorDelegate;

// The editor's graphics object: a window of Width() by Height() points
// drawn into an RGBA pixel buffer of (points x drawing scale x screen scale)
// pixels. It owns the controls (drawn in list order, the topmost, last, gets
// the mouse), the corner resizer (held apart, tested first, drawn last), the
// loaded fonts and the bitmap handles' link to the process-wide image cache.
// Changed controls are redrawn when the owner pumps the frame timer.
//
// Everything runs on the main thread. Loading, attaching, resizing and
// drawing may allocate.
class IGraphics
{
public:
  IGraphics(IGEditorDelegate& dlg, int w, int h, int fps = DEFAULT_FPS, float scale = 1.f);
  virtual ~IGraphics();
  IGraphics(const IGraphics&) = delete;
  IGraphics& operator=(const IGraphics&) = delete;

  // --- window ---
  // Opens the view inside the parent window; returns the view handle.
  virtual void* OpenWindow(void* pParent);
  virtual void CloseWindow();
  bool WindowIsOpen() const { return mWindowOpen; }

  // --- size and scale ---
  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  int FPS() const { return mFPS; }
  float GetDrawScale() const { return mDrawScale; }
  float GetScreenScale() const { return mScreenScale; }
  // The screen scale rounded up: the image scale bitmaps are drawn from.
  int GetRoundedScreenScale() const;
  // Pixels per point of the buffer.
  float GetBackingPixelScale() const { return mDrawScale * mScreenScale; }
  // The window in screen points (size in points times the drawing scale).
  int WindowWidth() const;
  int WindowHeight() const;
  IRECT GetBounds() const { return IRECT(0.f, 0.f, static_cast<float>(mWidth), static_cast<float>(mHeight)); }

  // The screen's scale (set by the window when it opens or moves to another
  // screen): bitmaps are fetched again for it.
  void SetScreenScale(float scale);
  // New size in points and drawing scale; the scale is clamped to the
  // drawing-scale limits. Controls keep their point coordinates.
  void Resize(int w, int h, float scale, bool needsPlatformResize = true);
  // The drawing-scale limits; later scale changes are clamped to them.
  void SetScaleConstraints(float lo, float hi);
  float GetMinScale() const { return mMinScale; }
  float GetMaxScale() const { return mMaxScale; }
  // Whether controls receive mouse-over events (off by default).
  void EnableMouseOver(bool enable);
  bool MouseOverEnabled() const { return mEnableMouseOver; }

  // --- resources ---
  // The platform's resource lookup, configured by the plug-in's build.
  void SetBundleID(const char* bundleID) { mBundleID = bundleID ? bundleID : ""; }
  const std::string& GetBundleID() const { return mBundleID; }
  void SetSharedResourcesSubPath(const char* subPath) { mSharedResourcesSubPath = subPath ? subPath : ""; }
  const std::string& GetSharedResourcesSubPath() const { return mSharedResourcesSubPath; }
  virtual void SetWinModuleHandle(void* hInstance) { mWinModuleHandle = hInstance; }
  void* GetWinModuleHandle() const { return mWinModuleHandle; }

  // An image of nStates frames. targetScale 0 means the screen's scale,
  // rounded up. The file is searched at the target scale first, then at the
  // other scales from the largest down; a scale s other than 1 is the name
  // "%s@%dx%s" (stem, s, extension with its dot). An image found at another
  // scale is rescaled frame by frame. Decoded and rescaled images come from
  // the process-wide cache. An invalid handle when nothing is found.
  IBitmap LoadBitmap(const char* name, int nStates = 1, bool framesAreHorizontal = false, int targetScale = 0);
  // The same image for the current screen scale.
  IBitmap GetScaledBitmap(const IBitmap& bitmap);
  // Registers a TrueType font under an id. False when it is not found or
  // not a font.
  bool LoadFont(const char* fontID, const char* fileNameOrResID);
  bool HasFont(const char* fontID) const;

  // --- controls ---
  // Loads a one-frame image and puts a bitmap control at (0, 0), without
  // parameter or tag, at the front of the control list.
  IControl* AttachBackground(const char* fileName);
  // Appends the control and takes ownership. A tag of 0 or more is
  // registered for GetControlWithTag; a tag already registered refuses the
  // control: it is deleted and null is returned.
  IControl* AttachControl(IControl* pControl, int ctrlTag = kNoTag, const char* group = "");
  // Adds the corner resize handle (only the first call per graphics counts).
  void AttachCornerResizer(EUIResizerMode sizeMode = EUIResizerMode::Scale, bool layoutOnResize = false,
                           const IColor& color = COLOR_TRANSPARENT, const IColor& mouseOverColor = COLOR_BLACK,
                           const IColor& dragColor = COLOR_BLACK, float size = 20.f);
  ICornerResizerControl* GetCornerResizer() const { return mCornerResizer.get(); }
  IControl* GetControlWithTag(int ctrlTag) const;
  int NControls() const { return static_cast<int>(mControls.size()); }
  IControl* GetControl(int idx) const;
  void RemoveAllControls();

  // --- drawing (called from controls' Draw) ---
  // Frame `frame` (from 1, kept within 1 .. N) of the bitmap into bounds.
  void DrawBitmap(const IBitmap& bitmap, const IRECT& bounds, int frame = 1, const IBlend* pBlend = nullptr);
  // Text in bounds, aligned by the style. Nothing when its font is not loaded.
  void DrawText(const IText& text, const char* str, const IRECT& bounds, const IBlend* pBlend = nullptr);
  // Width of the text in points with the style's font; 0 without a font.
  float MeasureText(const IText& text, const char* str) const;
  void FillRect(const IColor& color, const IRECT& bounds, const IBlend* pBlend = nullptr);
  void FillTriangle(const IColor& color, float x1, float y1, float x2, float y2, float x3, float y3,
                    const IBlend* pBlend = nullptr);

  // --- redrawing ---
  void SetAllControlsDirty();
  // The union of the rectangles that need drawing; false when none.
  bool IsDirty(IRECT& rect) const;
  // Draws every control that touches rect, then the text field and the
  // corner handle, and clears the dirty marks.
  void Draw(const IRECT& rect);
  // One frame-timer tick: draws what is dirty. True when it drew.
  bool OnFrameTimer();
  // Lets elapsedMs pass: one tick per 1000 / FPS ms. Returns the ticks that drew.
  int Pump(double elapsedMs);
  // The pixel buffer, and one pixel of it.
  const PixelImage& GetPixels() const { return mCanvas.Image(); }
  IColor GetPixel(int x, int y) const;
  // Writes the pixel buffer as a PNG file.
  bool SnapshotPNG(const char* path) const;

  // --- mouse (points) ---
  void OnMouseDown(float x, float y, const IMouseMod& mod);
  void OnMouseUp(float x, float y, const IMouseMod& mod);
  void OnMouseDrag(float x, float y, float dX, float dY, const IMouseMod& mod);
  void OnMouseDblClick(float x, float y, const IMouseMod& mod);
  void OnMouseWheel(float x, float y, const IMouseMod& mod, float d);
  // The mouse moved with no button down. Ignored unless mouse-over is on.
  void OnMouseOver(float x, float y, const IMouseMod& mod);
  // The mouse left the window.
  void OnMouseOut();
  // The control that a press at (x, y) reaches: the corner handle first,
  // then the controls from the topmost down, skipping hidden, disabled and
  // mouse-ignoring ones.
  IControl* GetMouseControl(float x, float y) const;
  bool ControlIsCaptured(const IControl* pControl) const { return pControl && pControl == mMouseCapture; }
  IControl* GetCapturedControl() const { return mMouseCapture; }
  IControl* GetMouseOverControl() const { return mMouseOver; }
  void HideMouseCursor(bool hide = true, bool lock = true);
  bool IsCursorHidden() const { return mCursorHidden; }

  // --- corner handle gestures (points at the current scale) ---
  void StartDragResize(float x, float y);
  void OnDragResize(float x, float y);
  void EndDragResize();
  EUIResizerMode GetResizerMode() const { return mResizerMode; }

  // --- typed entry ---
  // Opens the text field for the control's value, pre-filled with the
  // parameter's display text and styled by the control's text.
  void PromptUserInput(IControl& control, const IRECT& bounds, int valIdx = 0);
  const ITextEntry* GetTextEntry() const { return mTextEntry.get(); }
  void SetTextEntryText(const char* str);
  // Sets the parameter from the text and closes the field.
  void ConfirmTextEntry();
  // Closes the field without a change.
  void CancelTextEntry();

  IGEditorDelegate& GetDelegate() const { return mDelegate; }

protected:
  // The platform's resource lookup. LocateResource finds the named
  // resource of the type ("PNG", "TTF", compared without regard to case)
  // and gives a location that says where (it keys the image cache);
  // LoadResourceData reads the bytes at a location. False when not found.
  virtual bool LocateResource(const char* fileNameOrResID, const char* type, std::string& location) = 0;
  virtual bool LoadResourceData(const std::string& location, std::vector<std::uint8_t>& data) = 0;

private:
  bool SearchImage(const char* name, int targetScale, int& sourceScale, std::string& location);
  void ResizeCanvas();
  void RescaleControls();
  void BeginInform(IControl& control);
  void EndInform(IControl& control);
  IRECT ToPixels(const IRECT& r) const { return r.GetScaled(GetBackingPixelScale()); }
  const FontFace* FindFont(const char* fontID) const;

  IGEditorDelegate& mDelegate;
  int mWidth;
  int mHeight;
  int mFPS;
  float mDrawScale;
  float mScreenScale = 1.f;
  float mMinScale = 0.25f;
  float mMaxScale = 4.f;
  bool mEnableMouseOver = false;
  bool mWindowOpen = false;
  bool mCursorHidden = false;
  double mPendingMs = 0.0;

  std::string mBundleID;
  std::string mSharedResourcesSubPath;
  void* mWinModuleHandle = nullptr;

  std::vector<std::unique_ptr<IControl>> mControls;
  std::unordered_map<int, IControl*> mTags;
  std::unique_ptr<ICornerResizerControl> mCornerResizer;
  EUIResizerMode mResizerMode = EUIResizerMode::Scale;
  bool mLayoutOnResize = false;
  std::map<std::string, std::shared_ptr<const FontFace>> mFonts;
  std::unique_ptr<ITextEntry> mTextEntry;

  IControl* mMouseCapture = nullptr;
  IControl* mMouseOver = nullptr;
  float mResizeStartX = 0.f; // window pixels at the start of a resize drag
  float mResizeStartY = 0.f;
  float mResizeStartScale = 1.f;

  Canvas mCanvas;
};

// The platform graphics object of this build: IGraphicsMac in the
// macOS-style build (OS_MAC) with the build's bundle id and shared-resources
// sub-path, IGraphicsWin in the Windows-style builds (OS_WIN) with the
// library's module handle. Main thread; allocates; the caller owns it.
IGraphics* MakeGraphics(IGEditorDelegate& dlg, int w, int h, int fps = DEFAULT_FPS, float scale = 1.f);
} // namespace igraphics
} // namespace iplug
