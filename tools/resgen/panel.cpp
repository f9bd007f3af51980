/*
 * Paints the editor background at two pixels per point. Layered fills build the panel body,
 * header, meter window and bevel. The logo, knob tick scales and every caption are drawn on top.
 * Painter draws all text and checks each caption's ink box. It flags captions that come within a
 * point of an earlier caption, that leave the panel, or that cut into any rectangle from
 * ControlRects. Each Fill blends over what is already there, so the order of calls sets the
 * stacking.
 */
#include "panel.h"

#include "OstrivalIdentity.h"
#include "widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace resgen {

namespace {

// Layout is written in points and converted with Px. 498 × 214 points becomes the 996 × 428 canvas
// of MakeBackground.
constexpr float kScale = 2.f; // pixels per point
constexpr float kWidth = 498.f, kHeight = 214.f;
constexpr float kHeaderBottom = 50.f;
constexpr float kPi = 3.14159265358979f;

float Px(float pt) { return pt * kScale; }

const Colour kTitle = Rgb(0xdcdfe3);
const Colour kScaleText = Rgb(0x9ea4ad);
const Colour kAccent = Rgb(0xf0a23a);

constexpr float kTitleSize = 9.f;
constexpr float kScaleSize = 7.5f;

enum class EAlign
{
  kLeft,
  kCentre,
  kRight
};

// Only ASCII letters change. Bytes outside a–z, including multi-byte UTF-8, pass through
// untouched.
std::string UpperCase(std::string s)
{
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z')
      ch = static_cast<char>(ch - 'a' + 'A');
  return s;
}

// Gives a value in 0..1 from integer coordinates, the same for the same inputs, so the brushed
// texture comes out identical on every run.
float Hash(int x, int y)
{
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.f;
}

// Draws captions and keeps every ink box drawn so far, so each new caption can be checked against
// the earlier ones.
class Painter
{
public:
  Painter(Canvas& canvas, const Font& font, std::vector<std::string>& problems)
    : mCanvas(canvas)
    , mFont(font)
    , mProblems(problems)
  {
  }

  // Text in points: x is the anchor for the alignment, y the baseline.
  void Text(const std::string& s, float x, float y, float size, const Colour& colour, EAlign align = EAlign::kCentre,
            float tracking = 0.f)
  {
    // The width includes tracking, and the anchor is moved left by all of it or half of it for
    // right or centre alignment.
    const float w = mFont.Measure(s, Px(size), Px(tracking));
    float left = Px(x);
    if (align == EAlign::kCentre)
      left -= 0.5f * w;
    else if (align == EAlign::kRight)
      left -= w;
    const Box ink = mFont.Draw(mCanvas, s, left, Px(y), Px(size), colour, Px(tracking));
    Check(s, ink);
  }

  // Number text centred on a point (x, y) in both directions, by its ink.
  void TextAround(const std::string& s, float x, float y, float size, const Colour& colour)
  {
    // Measures the ink at the origin, then shifts by its centre. This centres the visible glyphs
    // on the point whatever the baseline. For example, ink from x 2 to 10 moves left by 6.
    const Box probe = mFont.Ink(s, 0.f, 0.f, Px(size));
    const float left = Px(x) - 0.5f * (probe.x0 + probe.x1);
    const float base = Px(y) - 0.5f * (probe.y0 + probe.y1);
    Check(s, mFont.Draw(mCanvas, s, left, base, Px(size), colour));
  }

  // Returns points, not pixels.
  float Measure(const std::string& s, float size) const { return mFont.Measure(s, Px(size)) / kScale; }

private:
  void Check(const std::string& s, const Box& ink)
  {
    // Converts the ink box back to points so it can be compared with the panel size and
    // ControlRects.
    const Rect r{ink.x0 / kScale, ink.y0 / kScale, ink.x1 / kScale, ink.y1 / kScale};
    // Against earlier captions there is a one-point margin. Since the caption is stored only after
    // this loop, it is never tested against itself and each crowded pair is reported once.
    for (const auto& [other, o] : mPlaced)
      if (r.l < o.r + 1.f && r.r > o.l - 1.f && r.t < o.b + 1.f && r.b > o.t - 1.f)
        mProblems.push_back("caption \"" + s + "\" crowds \"" + other + "\"");
    mPlaced.emplace_back(s, r);
    if (r.l < 0.f || r.t < 0.f || r.r > kWidth || r.b > kHeight)
      mProblems.push_back("caption \"" + s + "\" leaves the panel");
    // Against controls there is no margin. Touching edges do not count as overlap.
    for (const Rect& c : ControlRects())
      if (r.l < c.r && r.r > c.l && r.t < c.b && r.b > c.t)
        mProblems.push_back("caption \"" + s + "\" overlaps the control at " + std::to_string(c.l) + ", " +
                            std::to_string(c.t));
  }

  Canvas& mCanvas;
  const Font& mFont;
  std::vector<std::string>& mProblems;
  std::vector<std::pair<std::string, Rect>> mPlaced;
};

Shape PtRoundRect(float l, float t, float r, float b, float radius)
{
  return RoundRect(Px(l), Px(t), Px(r), Px(b), Px(radius));
}

// Pads by 4 pixels so the anti-aliased edge of a shape inside stays within the box.
Box PtBox(float l, float t, float r, float b) { return {Px(l) - 4.f, Px(t) - 4.f, Px(r) + 4.f, Px(b) + 4.f}; }

// A shape that returns −10 everywhere covers its whole box fully and never triggers supersampling.
void Panel(Canvas& c)
{
  // Body: dark anodised aluminium with a faint horizontal brush.
  c.Fill({0.f, 0.f, Px(kWidth), Px(kHeight)}, [](float, float) { return -10.f; }, [](float x, float y) {
    const float t = y / Px(kHeight);
    Colour base = Mix(Rgb(0x2d3035), Rgb(0x1f2125), t);
    const int row = static_cast<int>(y);
    // Adds a per-row variation plus one that changes every 9 pixels along the row. Together they
    // scale the base by at most ±0.0275.
    const float brush = 0.035f * (Hash(row, 7) - 0.5f) + 0.02f * (Hash(static_cast<int>(x) / 9, row) - 0.5f);
    return Scaled(base, 1.f + brush);
  });
  // Header strip: a darker band holding the name and the meter.
  c.Fill({0.f, 0.f, Px(kWidth), Px(kHeaderBottom)}, [](float, float y) { return y - Px(kHeaderBottom); },
         [](float, float y) { return Mix(Rgb(0x17181b), Rgb(0x111214), y / Px(kHeaderBottom)); });
  // A 2-pixel line just under the header. The shadow below fades over the next 10 pixels.
  c.Fill({0.f, Px(kHeaderBottom), Px(kWidth), Px(kHeaderBottom) + 2.f}, [](float, float) { return -10.f; },
         Rgb(0x4a4e55));
  c.Fill({0.f, Px(kHeaderBottom) + 2.f, Px(kWidth), Px(kHeaderBottom) + 12.f}, [](float, float) { return -10.f; },
         [](float, float y) {
           const float t = (y - Px(kHeaderBottom) - 2.f) / 10.f;
           // Opacity falls off quadratically: 0.35 at the top, and 0.0875 halfway down at t = 0.5.
           return Rgb(0x000000, 0.35f * (1.f - t) * (1.f - t));
         });
  // Meter window behind the LED row.
  const float wl = 214.f, wt = 8.f, wr = 422.f, wb = 47.f;
  // A rectangle half a point larger is drawn first, so a 0.5-point rim remains around the darker
  // window.
  c.Fill(PtBox(wl, wt, wr, wb), PtRoundRect(wl - 0.5f, wt - 0.5f, wr + 0.5f, wb + 0.5f, 4.5f), Rgb(0x3a3d43));
  c.Fill(PtBox(wl, wt, wr, wb), PtRoundRect(wl, wt, wr, wb, 4.f), [=](float, float y) {
    const float t = std::clamp((y - Px(wt)) / 10.f, 0.f, 1.f);
    return Mix(Rgb(0x040405), Rgb(0x0a0b0c), t);
  });
  // Panel edge bevel.
  c.Fill({0.f, 0.f, Px(kWidth), Px(kHeight)},
         Subtract(RoundRect(0.f, 0.f, Px(kWidth), Px(kHeight), 0.f), RoundRect(2.f, 2.f, Px(kWidth) - 2.f, Px(kHeight) - 2.f, 0.f)),
         Rgb(0x000000, 0.6f));
}

void Logo(Canvas& c, float cx, float cy, float r)
{
  // A compressor's transfer curve inside a ring: the 1:1 line up to the knee,
  // then a flatter slope above it, with the uncompressed line faintly beyond.
  const Box box = CircleBox(Px(cx), Px(cy), Px(r));
  c.Fill(box, Circle(Px(cx), Px(cy), Px(r)), Rgb(0x0b0b0c));
  c.Fill(box, Ring(Px(cx), Px(cy), Px(r - 1.5f), Px(r)), kAccent);
  const float x0 = cx - r * 0.45f, y0 = cy + r * 0.62f;
  const float xk = cx - r * 0.08f, yk = cy - r * 0.05f;
  const float x1 = cx + r * 0.62f, y1 = cy - r * 0.2f;
  const Colour white = Rgb(0xf2f2f2);
  // The faint extension is drawn before the solid lines, so they overdraw it where they meet. The
  // knee dot goes on last.
  c.Fill(box, Capsule(Px(xk), Px(yk), Px(cx + r * 0.22f), Px(cy - r * 0.6f), Px(0.45f)), Rgb(0xf2f2f2, 0.35f));
  c.Fill(box, Capsule(Px(x0), Px(y0), Px(xk), Px(yk), Px(1.05f)), white);
  c.Fill(box, Capsule(Px(xk), Px(yk), Px(x1), Px(y1), Px(1.05f)), kAccent);
  c.Fill(box, Circle(Px(xk), Px(yk), Px(1.5f)), white);
}

// Ticks around a knob at the given normalised positions.
void Ticks(Canvas& c, float cx, float cy, float r0, float r1, const std::vector<float>& positions,
           const std::vector<float>& major)
{
  for (float p : positions)
  {
    // Exact float comparison. It works because the major positions come from the same expressions,
    // ratioPos calls or 0, 0.5 and 1 as Even(11) produces them.
    const bool big = std::find(major.begin(), major.end(), p) != major.end();
    const float a = KnobAngle(p);
    // With y growing downward, angle 0 points straight up and positive angles turn clockwise.
    const float dx = std::sin(a), dy = -std::cos(a);
    // Minor ticks run 60% of the way from r0 to r1.
    const float end = big ? r1 : r0 + (r1 - r0) * 0.6f;
    // The tick thickness, 0.9 or 0.7, is in pixels and is not passed through Px.
    c.Fill(CircleBox(Px(cx), Px(cy), Px(r1) + 2.f), Capsule(Px(cx + dx * r0), Px(cy + dy * r0), Px(cx + dx * end), Px(cy + dy * end), big ? 0.9f : 0.7f),
           big ? Rgb(0xb9bec6) : Rgb(0x7d838c));
  }
}

// Gives n evenly spaced values from 0 to 1. Even(11) gives 0, 0.1, …, 1, and its middle entry is
// 5/10 = 0.5.
std::vector<float> Even(int n)
{
  std::vector<float> v;
  for (int i = 0; i < n; ++i)
    v.push_back(static_cast<float>(i) / static_cast<float>(n - 1));
  return v;
}

// A label just outside a knob along the direction of a scale position.
void ScaleLabel(Painter& p, const std::string& s, float cx, float cy, float r, float position, float size)
{
  const float a = KnobAngle(position);
  p.TextAround(s, cx + std::sin(a) * r, cy - std::cos(a) * r, size, kScaleText);
}

} // namespace

// Built once on first use. The rectangles are in points and are what Check tests every caption
// against.
const std::vector<Rect>& ControlRects()
{
  static const std::vector<Rect> rects = {
    {222.f, 25.5f, 240.f, 43.5f},     {243.f, 25.5f, 261.f, 43.5f},     {388.5f, 183.5f, 406.5f, 201.5f},
    {99.f, 70.5f, 151.f, 122.5f},     {265.f, 25.5f, 283.f, 43.5f},     {287.5f, 25.5f, 305.5f, 43.5f},
    {307.5f, 25.5f, 325.5f, 43.5f},   {330.f, 25.5f, 348.f, 43.5f},     {352.f, 25.5f, 370.f, 43.5f},
    {374.f, 25.5f, 392.f, 43.5f},     {395.5f, 25.5f, 413.5f, 43.5f},   {52.f, 186.f, 67.f, 201.f},
    {203.f, 186.f, 218.f, 201.f},     {325.5f, 186.f, 340.5f, 201.f},   {49.5f, 78.f, 90.5f, 119.f},
    {94.5f, 65.f, 155.5f, 126.f},     {411.5f, 65.f, 475.5f, 129.f},    {169.f, 76.5f, 222.f, 142.5f},
    {262.f, 76.5f, 315.f, 142.5f},    {354.5f, 76.5f, 407.5f, 142.5f},  {437.f, 165.f, 479.f, 202.f},
    {248.f, 165.f, 290.f, 202.f},     {114.f, 165.f, 156.f, 202.f},     {347.f, 165.f, 389.f, 202.f},
    {481.f, 197.f, 498.f, 214.f}, // the corner resize handle at scale 1
  };
  return rects;
}

Canvas MakeBackground(const Font& font, std::vector<std::string>& problems)
{
  // Equals Px(kWidth) × Px(kHeight).
  Canvas c(996, 428);
  Panel(c);
  // Created after Panel, so all captions land on top of the finished panel.
  Painter p(c, font, problems);

  // Brand and model name, and the caption and the version along the header's
  // lower edge.
  Logo(c, 22.f, 20.5f, 11.f);
  p.Text(ostrival_identity::kPluginName, 38.f, 28.f, 19.f, Rgb(0xf1f2f4), EAlign::kLeft);
  p.Text(UpperCase(ostrival_identity::kVendor), 39.f, 8.5f, 5.f, kAccent, EAlign::kLeft, 1.2f);
  p.Text("DYNAMICS PROCESSOR", 12.f, 43.5f, 5.5f, kScaleText, EAlign::kLeft, 0.7f);
  p.Text(std::string("v") + ostrival_identity::kVersionText.c_str(), 112.f, 43.5f, 6.f, kAccent, EAlign::kLeft);

  // LED captions over the meter row.
  const float ledCaption = 21.f;
  p.Text("P", 231.f, ledCaption, kScaleSize, kScaleText);
  p.Text("T", 252.f, ledCaption, kScaleSize, kScaleText);
  const char* ladder[] = {"−1", "−2", "−4", "−7", "−11", "−16"};
  const float ladderX[] = {265.f, 287.5f, 307.5f, 330.f, 352.f, 374.f};
  for (int i = 0; i < 6; ++i)
    p.Text(ladder[i], ladderX[i] + 9.f, ledCaption, kScaleSize, kScaleText);
  // The unit follows the last value, which stays centred over its LED.
  const float w22 = p.Measure("−22", kScaleSize);
  // The left edge is set so that the "−22" part alone is centred at 404.5 and "dB" extends to its
  // right.
  p.Text("−22dB", 395.5f + 9.f - 0.5f * w22, ledCaption, kScaleSize, kScaleText, EAlign::kLeft);

  // In/Out push button.
  p.Text("In/Out", 70.f, 73.f, kTitleSize, kTitle);

  // Expander gate: a legend of the three lever positions under the switch.
  p.Text("Exp. Gate", 125.f, 61.f, kTitleSize, kTitle);
  {
    struct Item
    {
      const char* text;
      int mark; // -1 lever up, 0 centre, +1 down
    };
    const Item items[] = {{"1.5", -1}, {"out", 0}, {"3.0", 1}};
    // The total width is each mark, a 1.5-point gap and the text, plus two gaps between items. x
    // then starts half of that left of 125.
    const float gap = 5.f, markW = 4.f, base = 134.5f;
    float total = 0.f;
    for (const Item& it : items)
      total += markW + 1.5f + p.Measure(it.text, kScaleSize);
    total += 2.f * gap;
    float x = 125.f - 0.5f * total;
    for (const Item& it : items)
    {
      const float mx = x + 0.5f * markW, my = base - 2.3f;
      std::vector<float> tri;
      if (it.mark == 0)
        c.Fill(CircleBox(Px(mx), Px(my), Px(1.3f)), Circle(Px(mx), Px(my), Px(1.3f)), kScaleText);
      else
      {
        const float d = static_cast<float>(it.mark) * 1.7f;
        // The apex sits at my + d. For mark −1, d = −1.7, so the triangle points up; for +1 it
        // points down.
        tri = {Px(mx), Px(my + d), Px(mx - 2.f), Px(my - d), Px(mx + 2.f), Px(my - d)};
        c.Fill(CircleBox(Px(mx), Px(my), Px(3.f)), Polygon(tri), kScaleText);
      }
      x += markW + 1.5f;
      p.Text(it.text, x, base, kScaleSize, kScaleText, EAlign::kLeft);
      x += p.Measure(it.text, kScaleSize) + gap;
    }
  }

  // Ratio.
  const float rx = 195.5f, ry = 109.5f;
  p.Text("Ratio", rx, 61.f, kTitleSize, kTitle);
  // Maps ratios 0.1 to 1.9 onto 0 to 1. Ratio 1 lands at 0.5 and 1.9 at 1.
  auto ratioPos = [](float ratio) { return (ratio - 0.1f) / 1.8f; };
  const std::vector<float> ratioTicks = {ratioPos(0.1f), ratioPos(0.25f), ratioPos(0.5f), ratioPos(1.f / 1.5f),
                                         ratioPos(1.f),  ratioPos(1.45f), ratioPos(1.9f)};
  Ticks(c, rx, ry, 21.f, 24.f, ratioTicks, {ratioPos(0.1f), ratioPos(1.f), ratioPos(1.9f)});
  p.Text("cmp", rx - 16.f, 73.5f, kScaleSize, kScaleText);
  p.Text("1:1", rx, 73.5f, kScaleSize, kTitle);
  p.Text("exp", rx + 16.f, 73.5f, kScaleSize, kScaleText);
  p.Text("Lim", rx - 17.f, 149.f, kScaleSize, kScaleText);
  p.Text("1.9", rx + 17.f, 149.f, kScaleSize, kScaleText);
  p.Text("4", 166.5f, 121.f, kScaleSize, kScaleText, EAlign::kRight);
  p.Text("2", 166.5f, 107.f, kScaleSize, kScaleText, EAlign::kRight);
  p.Text("1.5", 166.5f, 95.5f, kScaleSize, kScaleText, EAlign::kRight);

  // Threshold and Gain.
  for (float kx : {288.5f, 381.f})
    Ticks(c, kx, ry, 21.f, 24.f, Even(11), {0.f, 0.5f, 1.f});
  p.Text("Threshold", 288.5f, 61.f, kTitleSize, kTitle);
  p.TextAround("−", 288.5f - 17.f, 146.5f, kTitleSize, kScaleText);
  p.TextAround("+", 288.5f + 17.f, 146.5f, kTitleSize, kScaleText);
  p.Text("Gain", 381.f, 61.f, kTitleSize, kTitle);
  p.Text("0", 381.f - 17.f, 149.f, kScaleSize, kScaleText);
  p.Text("20", 381.f + 17.f, 149.f, kScaleSize, kScaleText);

  // Release speed switch.
  p.Text("Status", 443.5f, 61.f, kTitleSize, kTitle);
  p.Text("N", 481.f, 78.f, kScaleSize, kScaleText, EAlign::kLeft);
  p.Text("F", 481.f, 99.5f, kScaleSize, kScaleText, EAlign::kLeft);
  p.Text("S", 481.f, 121.f, kScaleSize, kScaleText, EAlign::kLeft);
  p.Text("Rel", 443.5f, 137.5f, kScaleSize, kScaleText);

  // Small knobs: Mix, de-esser, side-chain filter, clip threshold.
  const float sy = 183.5f;
  // The four small knobs use shorter ticks at a smaller radius than the large knobs.
  for (float kx : {458.f, 269.f, 135.f, 368.f})
    Ticks(c, kx, sy, 15.5f, 17.5f, Even(11), {0.f, 0.5f, 1.f});
  p.Text("MIX", 458.f, 161.f, kTitleSize, kTitle);
  p.Text("D", 433.f, 196.f, kScaleSize, kScaleText, EAlign::kRight);
  p.Text("W", 483.f, 196.f, kScaleSize, kScaleText, EAlign::kLeft);
  p.Text("DS", 269.f, 161.f, kTitleSize, kTitle);
  p.Text("0", 244.f, 198.f, kScaleSize, kScaleText, EAlign::kRight);
  p.Text("10", 294.f, 198.f, kScaleSize, kScaleText, EAlign::kLeft);
  p.Text("SC HPF", 135.f, 161.f, kTitleSize, kTitle);
  p.Text("20", 110.f, 198.f, kScaleSize, kScaleText, EAlign::kRight);
  p.Text("200", 160.f, 198.f, kScaleSize, kScaleText, EAlign::kLeft);
  p.Text("−10", 357.f, 210.f, kScaleSize, kScaleText);
  p.Text("−0.1", 380.f, 210.f, kScaleSize, kScaleText);

  // Small latching buttons.
  p.Text("EX SCH", 59.5f, 181.f, kScaleSize, kTitle);
  p.Text("AHD", 210.5f, 181.f, kScaleSize, kTitle);
  p.Text("OCL", 333.f, 181.f, kScaleSize, kTitle);
  (void)kPi;
  (void)ScaleLabel;
  // Returned whether or not problems were found, so a crowded layout can still be seen.
  return c;
}

} // namespace resgen
