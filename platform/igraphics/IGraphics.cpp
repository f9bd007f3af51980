/*
 * Implements the software graphics object. It owns the controls, the tag map, the optional corner
 * resizer and a pixel canvas sized to the logical size times the backing scale. Controls work in
 * points, which are converted with ToPixels or the backing scale before drawing. Controls mark
 * themselves dirty; Pump turns elapsed time into frame ticks, and each tick redraws the union of
 * the dirty rectangles, then clears every dirty flag. Resizes and screen-scale changes rebuild the
 * canvas and call OnRescale on each control.
 */
#include "IGraphics.h"

#include "FontFace.h"
#include "ICornerResizerControl.h"
#include "IControls.h"
#include "IGEditorDelegate.h"
#include "ImageCodec.h"

#include <algorithm>
#include <cmath>

namespace iplug
{
namespace igraphics
{
IGraphics::IGraphics(IGEditorDelegate& dlg, int w, int h, int fps, float scale)
  : mDelegate(dlg)
  , mWidth(std::max(w, 1))
  , mHeight(std::max(h, 1))
  , mFPS(fps > 0 ? fps : DEFAULT_FPS)
  , mDrawScale(scale > 0.f ? scale : 1.f)
{
  ResizeCanvas();
}

IGraphics::~IGraphics()
{
  // Controls may reach the graphics while they go: drop the links first.
  mTextEntry.reset();
  mMouseCapture = nullptr;
  mMouseOver = nullptr;
  mTags.clear();
  mCornerResizer.reset();
  mControls.clear();
}

void* IGraphics::OpenWindow(void* pParent)
{
  (void)pParent;
  mWindowOpen = true;
  SetAllControlsDirty();
  return this;
}

void IGraphics::CloseWindow()
{
  CancelTextEntry();
  mMouseCapture = nullptr;
  mMouseOver = nullptr;
  mCursorHidden = false;
  mWindowOpen = false;
}

int IGraphics::GetRoundedScreenScale() const
{
  // Example: a screen scale of 1.5 rounds up to 2; anything at or below 1 gives 1.
  return std::max(1, static_cast<int>(std::ceil(mScreenScale)));
}

int IGraphics::WindowWidth() const
{
  // Logical size times draw scale, rounded: 300 points at 1.5 gives 450.
  return static_cast<int>(std::lround(static_cast<float>(mWidth) * mDrawScale));
}

int IGraphics::WindowHeight() const
{
  return static_cast<int>(std::lround(static_cast<float>(mHeight) * mDrawScale));
}

void IGraphics::ResizeCanvas()
{
  const float s = GetBackingPixelScale();
  // Rounds up so a partial pixel is still covered: 301 points at backing scale 1.5 gives 452
  // pixels.
  mCanvas.Resize(static_cast<int>(std::ceil(static_cast<float>(mWidth) * s)),
                 static_cast<int>(std::ceil(static_cast<float>(mHeight) * s)));
}

void IGraphics::RescaleControls()
{
  for (auto& pControl : mControls)
    pControl->OnRescale();
  if (mCornerResizer)
    mCornerResizer->OnRescale();
  SetAllControlsDirty();
}

void IGraphics::SetScreenScale(float scale)
{
  // A non-positive, NaN or unchanged scale is ignored.
  if (!(scale > 0.f) || scale == mScreenScale)
    return;
  mScreenScale = scale;
  ResizeCanvas();
  RescaleControls();
}

void IGraphics::Resize(int w, int h, float scale, bool needsPlatformResize)
{
  if (w <= 0 || h <= 0 || !(scale > 0.f))
    return;
  // The clamp happens before the no-change test, so an out-of-range scale that clamps to the
  // current one does nothing.
  scale = std::min(std::max(scale, mMinScale), mMaxScale);
  if (w == mWidth && h == mHeight && scale == mDrawScale)
    return;
  mWidth = w;
  mHeight = h;
  mDrawScale = scale;
  ResizeCanvas();
  RescaleControls();
  // The delegate hears of the new window size only while the window is open.
  if (mWindowOpen)
    mDelegate.EditorResizeFromUI(WindowWidth(), WindowHeight(), needsPlatformResize);
}

void IGraphics::SetScaleConstraints(float lo, float hi)
{
  // Rejects lo ≤ 0 and hi < lo; the current scale is not clamped again until the next Resize.
  if (!(lo > 0.f) || !(hi >= lo))
    return;
  mMinScale = lo;
  mMaxScale = hi;
}

void IGraphics::EnableMouseOver(bool enable)
{
  mEnableMouseOver = enable;
  if (!enable && mMouseOver)
  {
    IControl* pOld = mMouseOver;
    // The pointer is cleared before OnMouseOut runs.
    mMouseOver = nullptr;
    pOld->OnMouseOut();
  }
}

IControl* IGraphics::AttachBackground(const char* fileName)
{
  const IBitmap bitmap = LoadBitmap(fileName, 1, false);
  auto pBackground = std::make_unique<IBitmapControl>(0.f, 0.f, bitmap, kNoParameter, EBlend::Default);
  pBackground->OnAttach(this, kNoTag, "");
  IControl* pRaw = pBackground.get();
  // Put at the front so it draws first, beneath every other control; it has no tag.
  mControls.insert(mControls.begin(), std::move(pBackground));
  pRaw->OnAttached();
  return pRaw;
}

IControl* IGraphics::AttachControl(IControl* pControl, int ctrlTag, const char* group)
{
  // Ownership is taken at once, so a refused control is deleted and the caller's pointer must not
  // be used afterwards.
  std::unique_ptr<IControl> owned(pControl);
  if (!owned)
    return nullptr;
  // Only tags above kNoTag are registered, and a tag already in use makes the attach fail.
  if (ctrlTag > kNoTag)
  {
    if (mTags.count(ctrlTag))
      return nullptr; // refused: the control is deleted here
    mTags.emplace(ctrlTag, pControl);
  }
  pControl->OnAttach(this, ctrlTag, group);
  mControls.push_back(std::move(owned));
  // Runs after the control is in the list and attached, so OnAttached can use GetUI and
  // GetDelegate.
  pControl->OnAttached();
  return pControl;
}

void IGraphics::AttachCornerResizer(EUIResizerMode sizeMode, bool layoutOnResize, const IColor& color,
                                    const IColor& mouseOverColor, const IColor& dragColor, float size)
{
  // A second call is ignored, keeping the first mode, flag and colours.
  if (mCornerResizer)
    return;
  mResizerMode = sizeMode;
  mLayoutOnResize = layoutOnResize;
  mCornerResizer = std::make_unique<ICornerResizerControl>(GetBounds(), size, color, mouseOverColor, dragColor);
  mCornerResizer->OnAttach(this, kNoTag, "");
  // Places the handle from the current bounds and draw scale.
  mCornerResizer->OnRescale();
}

IControl* IGraphics::GetControlWithTag(int ctrlTag) const
{
  const auto it = mTags.find(ctrlTag);
  return it == mTags.end() ? nullptr : it->second;
}

IControl* IGraphics::GetControl(int idx) const
{
  if (idx < 0 || idx >= NControls())
    return nullptr;
  return mControls[static_cast<size_t>(idx)].get();
}

void IGraphics::RemoveAllControls()
{
  CancelTextEntry();
  mMouseCapture = nullptr;
  mMouseOver = nullptr;
  mTags.clear();
  // The corner resizer goes too, so AttachCornerResizer can add a new one afterwards.
  mCornerResizer.reset();
  mControls.clear();
}

void IGraphics::DrawBitmap(const IBitmap& bitmap, const IRECT& bounds, int frame, const IBlend* pBlend)
{
  const APIBitmap* pAPI = bitmap.GetAPIBitmap();
  if (!pAPI)
    return;
  const PixelImage& img = pAPI->mImage;
  const int n = bitmap.N();
  const bool horizontal = bitmap.GetFramesAreHorizontal();
  // Frames lie side by side or stacked, each an nth of the image: a 300×50 horizontal strip with n
  // = 6 has 50×50 frames, and frame 3 starts at x = 100.
  const int fw = horizontal ? img.mWidth / n : img.mWidth;
  const int fh = horizontal ? img.mHeight : img.mHeight / n;
  // Frames are counted from 1; out-of-range frames are clamped to 1..n.
  const int f = std::min(std::max(frame, 1), n) - 1;
  const IRECT px = ToPixels(bounds);
  mCanvas.DrawImage(img, horizontal ? f * fw : 0, horizontal ? 0 : f * fh, fw, fh, px.L, px.T, px.R, px.B,
                    pBlend ? *pBlend : IBlend());
}

const FontFace* IGraphics::FindFont(const char* fontID) const
{
  const auto it = mFonts.find(fontID ? fontID : "");
  return it == mFonts.end() ? nullptr : it->second.get();
}

float IGraphics::MeasureText(const IText& text, const char* str) const
{
  const FontFace* pFont = FindFont(text.mFont);
  if (!pFont || !str)
    return 0.f;
  const float s = GetBackingPixelScale();
  // Measured at pixel size and divided back, so the width is in points.
  return pFont->MeasureWidth(str, text.mSize * s) / s;
}

void IGraphics::DrawText(const IText& text, const char* str, const IRECT& bounds, const IBlend* pBlend)
{
  const FontFace* pFont = FindFont(text.mFont);
  if (!pFont || !str || !str[0])
    return;
  const float s = GetBackingPixelScale();
  const float size = text.mSize * s;
  const IRECT px = ToPixels(bounds);
  const float width = pFont->MeasureWidth(str, size);
  float x = px.L;
  if (text.mAlign == EAlign::Center)
    x = px.MW() - 0.5f * width;
  else if (text.mAlign == EAlign::Far)
    x = px.R - width;
  const float ascent = pFont->Ascent(size);
  const float descent = pFont->Descent(size);
  float baseline = px.T + ascent;
  if (text.mVAlign == EVAlign::Middle)
    baseline = px.MH() + 0.5f * (ascent + descent);
  else if (text.mVAlign == EVAlign::Bottom)
    baseline = px.B + descent;
  pFont->Draw(mCanvas, str, x, baseline, size, text.mFGColor, pBlend ? *pBlend : IBlend());
}

void IGraphics::FillRect(const IColor& color, const IRECT& bounds, const IBlend* pBlend)
{
  const IRECT px = ToPixels(bounds);
  mCanvas.FillRect(px.L, px.T, px.R, px.B, color, pBlend ? *pBlend : IBlend());
}

void IGraphics::FillTriangle(const IColor& color, float x1, float y1, float x2, float y2, float x3, float y3,
                             const IBlend* pBlend)
{
  const float s = GetBackingPixelScale();
  // Point coordinates are multiplied by the backing scale directly rather than going through
  // ToPixels.
  mCanvas.FillTriangle(x1 * s, y1 * s, x2 * s, y2 * s, x3 * s, y3 * s, color, pBlend ? *pBlend : IBlend());
}

void IGraphics::SetAllControlsDirty()
{
  for (auto& pControl : mControls)
    pControl->SetDirty(false);
  if (mCornerResizer)
    mCornerResizer->SetDirty(false);
}

bool IGraphics::IsDirty(IRECT& rect) const
{
  IRECT dirty;
  bool any = false;
  for (const auto& pControl : mControls)
    if (pControl->IsDirty())
    {
      // One rectangle covers every dirty control, so a single clip and redraw handles them all.
      dirty = dirty.Union(pControl->GetRECT());
      any = true;
    }
  if (mCornerResizer && mCornerResizer->IsDirty())
  {
    dirty = dirty.Union(mCornerResizer->GetRECT());
    any = true;
  }
  rect = dirty;
  return any;
}

void IGraphics::Draw(const IRECT& rect)
{
  // Clipped to the graphics bounds; when nothing is left, drawing is skipped but the flags are
  // still cleared below.
  const IRECT area = rect.Intersect(GetBounds());
  if (!area.Empty())
  {
    const IRECT px = ToPixels(area);
    // The clip is widened to whole pixels: floor for the top-left, ceiling for the bottom-right.
    mCanvas.SetClip(static_cast<int>(std::floor(px.L)), static_cast<int>(std::floor(px.T)),
                    static_cast<int>(std::ceil(px.R)), static_cast<int>(std::ceil(px.B)));
    // The area is cleared to black first, so parts that no control covers show black.
    mCanvas.Clear(COLOR_BLACK);
    // Controls draw in list order, so later ones paint over earlier ones.
    for (auto& pControl : mControls)
      if (!pControl->IsHidden() && pControl->GetRECT().Intersects(area))
        pControl->Draw(*this);
    // The text field draws above the controls and below the corner resizer.
    if (mTextEntry && mTextEntry->mBounds.Intersects(area))
    {
      FillRect(mTextEntry->mText.mTextEntryBGColor, mTextEntry->mBounds);
      const IText style = mTextEntry->mText.WithFGColor(mTextEntry->mText.mTextEntryFGColor);
      DrawText(style, mTextEntry->mString.c_str(), mTextEntry->mBounds);
    }
    if (mCornerResizer && !mCornerResizer->IsHidden() && mCornerResizer->GetRECT().Intersects(area))
      mCornerResizer->Draw(*this);
    mCanvas.ResetClip();
  }
  // Flags are cleared on every control, including hidden ones and those outside the area, so none
  // of them asks for a redraw again.
  for (auto& pControl : mControls)
    pControl->ClearDirty();
  if (mCornerResizer)
    mCornerResizer->ClearDirty();
}

bool IGraphics::OnFrameTimer()
{
  IRECT rect;
  if (!IsDirty(rect))
    return false;
  Draw(rect);
  return true;
}

int IGraphics::Pump(double elapsedMs)
{
  // Non-positive elapsed time adds nothing, but any pending time can still produce ticks.
  if (elapsedMs > 0.0)
    mPendingMs += elapsedMs;
  const double period = 1000.0 / static_cast<double>(mFPS);
  int drawn = 0;
  // Example: 60 fps gives a 16.67 ms period, so 40 ms pending yields two ticks and keeps 6.67 ms;
  // only ticks that drew are counted.
  while (mPendingMs >= period)
  {
    mPendingMs -= period;
    if (OnFrameTimer())
      ++drawn;
  }
  return drawn;
}

IColor IGraphics::GetPixel(int x, int y) const
{
  const PixelImage& img = mCanvas.Image();
  if (x < 0 || y < 0 || x >= img.mWidth || y >= img.mHeight)
    return COLOR_TRANSPARENT;
  const std::uint8_t* p = img.At(x, y);
  // The canvas stores R, G, B, A in that byte order, while IColor takes alpha first.
  return IColor(p[3], p[0], p[1], p[2]);
}

bool IGraphics::SnapshotPNG(const char* path) const
{
  // Writes the canvas at backing-pixel resolution, not in points.
  return WritePNG(path, mCanvas.Image());
}
} // namespace igraphics
} // namespace iplug
