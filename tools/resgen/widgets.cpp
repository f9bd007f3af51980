/*
 * Paints the editor's control images in code as vertical film strips, one frame per state or knob
 * position, stacked from the top down. Each public Make function gives Strip a per-frame lambda,
 * and that lambda layers fills in call order: shadow, bezel, body, then highlights. Each Fill call
 * takes a bounding box, a shape, and either a flat colour or a Paint evaluated per pixel. The
 * helpers in the anonymous namespace supply the shading, and DrawLed, DrawLever, DrawHexNut and
 * DrawKnobAt combine them into parts reused across controls.
 */
#include "widgets.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace resgen {

namespace {

constexpr float kPi = 3.14159265358979f;

// Each frame is drawn on a fresh canvas of its own and then put at row i * frameH. Example:
// MakeKnob's 61 frames of 133 px give a strip 8113 px tall, and frame 10 starts at y = 1330.
Canvas Strip(int frameW, int frameH, int frames, const std::function<void(Canvas&, int)>& draw)
{
  Canvas strip(frameW, frameH * frames);
  for (int i = 0; i < frames; ++i)
  {
    Canvas frame(frameW, frameH);
    draw(frame, i);
    strip.Put(frame, 0, i * frameH);
  }
  return strip;
}

float Dist(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

// A soft round shadow: alpha falls from peak at radius r0 to zero at r1.
void SoftShadow(Canvas& c, float cx, float cy, float r0, float r1, float peak)
{
  // t is 0 inside r0, where alpha is at peak, and reaches 1 at r1; alpha falls as (1 - t)^2.
  // Example: peak 0.5 halfway out gives 0.125. r1 must exceed r0 or the ramp divides by zero.
  c.Fill(CircleBox(cx, cy, r1), Circle(cx, cy, r1), [=](float x, float y) {
    const float t = std::clamp((Dist(x, y, cx, cy) - r0) / (r1 - r0), 0.f, 1.f);
    return Colour{0.f, 0.f, 0.f, peak * (1.f - t) * (1.f - t)};
  });
}

// Brushed dark chrome lit from above: brightness follows the height in the disc.
Paint Chrome(float cx, float cy, float r, int top, int bottom)
{
  const Colour a = Rgb(top), b = Rgb(bottom);
  return [=](float x, float y) {
    // t runs from 0 at the top of the disc to 1 at the bottom. The sheen varies brightness by up
    // to 6% with twice the angle, giving two bright and two dark lobes around the disc, turned by
    // 1.2 rad.
    const float t = std::clamp((y - (cy - r)) / (2.f * r), 0.f, 1.f);
    const float ang = std::atan2(y - cy, x - cx);
    const float sheen = 0.06f * std::cos(2.f * ang + 1.2f);
    Colour col = Mix(a, b, t);
    return Scaled(col, 1.f + sheen);
  };
}

// Glassy dome: radial gradient from a hot centre to the edge, with a specular spot.
Paint Dome(float cx, float cy, float r, Colour centre, Colour edge)
{
  return [=](float x, float y) {
    // Squaring t holds the centre colour over a wider area before it falls off towards the edge
    // colour.
    const float t = std::clamp(Dist(x, y, cx, cy) / r, 0.f, 1.f);
    return Mix(centre, edge, t * t);
  };
}

void Specular(Canvas& c, float cx, float cy, float r, float strength)
{
  // Same falloff as SoftShadow with r0 at the centre, but in white, so it brightens rather than
  // darkens.
  c.Fill(CircleBox(cx, cy, r), Circle(cx, cy, r), [=](float x, float y) {
    const float t = std::clamp(Dist(x, y, cx, cy) / r, 0.f, 1.f);
    return Colour{1.f, 1.f, 1.f, strength * (1.f - t) * (1.f - t)};
  });
}

Colour LedColour(ELed led)
{
  switch (led)
  {
    case ELed::kGreen: return Rgb(0x3be36a);
    case ELed::kYellow: return Rgb(0xffc52e);
    case ELed::kRed: return Rgb(0xff3a2f);
  }
  // Reached only for a value outside the three listed enumerators.
  return Rgb(0xffffff);
}

void DrawLed(Canvas& c, float cx, float cy, float rLens, Colour col, bool lit)
{
  // The bezel is 4 px wider than the lens. A near-black gasket out to rLens + 1.5 separates the
  // two.
  const float rBezel = rLens + 4.f;
  SoftShadow(c, cx, cy + 1.f, rBezel - 1.f, rBezel + 1.5f, 0.5f);
  c.Fill(CircleBox(cx, cy, rBezel), Circle(cx, cy, rBezel), Chrome(cx, cy, rBezel, 0x6c7077, 0x1b1c1f));
  c.Fill(CircleBox(cx, cy, rLens + 1.5f), Circle(cx, cy, rLens + 1.5f), Rgb(0x08090a));
  if (lit)
  {
    c.Fill(CircleBox(cx, cy, rLens), Circle(cx, cy, rLens), Dome(cx, cy, rLens, Mix(col, Rgb(0xffffff), 0.75f), col));
    // Halo over the bezel.
    c.Fill(CircleBox(cx, cy, rBezel + 2.f), Ring(cx, cy, rLens - 1.f, rBezel + 2.f), [=](float x, float y) {
      // Alpha is 0.55 at rLens - 1 and falls linearly to 0 at the ring's outer edge. With rBezel =
      // rLens + 4, at distance rLens + 6 the code gives t = 7 / 7 = 1.
      const float t = std::clamp((Dist(x, y, cx, cy) - rLens + 1.f) / (rBezel + 3.f - rLens), 0.f, 1.f);
      Colour g = col;
      g.a = 0.55f * (1.f - t);
      return g;
    });
    Specular(c, cx - rLens * 0.3f, cy - rLens * 0.35f, rLens * 0.45f, 0.55f);
  }
  else
  {
    // Unlit lens: the dome centre is moved down and its radius grown by 1.3, and the colour is
    // scaled to 34% and 12%, so the lens reads as dark tinted glass.
    c.Fill(CircleBox(cx, cy, rLens), Circle(cx, cy, rLens),
           Dome(cx, cy + rLens * 0.3f, rLens * 1.3f, Scaled(col, 0.34f), Scaled(col, 0.12f)));
    Specular(c, cx - rLens * 0.3f, cy - rLens * 0.35f, rLens * 0.45f, 0.35f);
  }
}

// Metal lever seen from the front: position -1 up, 0 towards the viewer, +1 down.
void DrawLever(Canvas& c, float cx, float cy, float length, int position, float scale)
{
  // The centre position shows the lever end-on, pointing at the viewer, as a single domed ball
  // with no shaft.
  if (position == 0)
  {
    SoftShadow(c, cx + 1.5f * scale, cy + 2.5f * scale, 5.f * scale, 12.f * scale, 0.6f);
    const float r = 8.f * scale;
    c.Fill(CircleBox(cx, cy, r), Circle(cx, cy, r), Dome(cx - 2.f * scale, cy - 2.5f * scale, r * 1.4f, Rgb(0xf4f5f7), Rgb(0x5d6168)));
    c.Fill(CircleBox(cx, cy, r), Ring(cx, cy, r - 1.2f, r), Rgb(0x2b2d31, 0.8f));
    Specular(c, cx - 2.5f * scale, cy - 3.f * scale, 3.5f * scale, 0.9f);
    return;
  }
  // y grows downward, so -1 puts the tip above the pivot. Example: length 40 with cy = 61.5 puts
  // the up tip at y = 21.5.
  const float dir = static_cast<float>(position);
  const float tipY = cy + dir * length;
  const float ball = 6.5f * scale;
  // Shadow cast down and to the right.
  const float sx = 3.f * scale, sy = 4.f * scale;
  // The box covers both ends of the capsule plus the ball and the shadow offset, so no part of the
  // shadow is clipped.
  c.Fill({cx - ball - 4.f + sx, std::min(cy, tipY) - ball - 6.f + sy, cx + ball + 4.f + sx, std::max(cy, tipY) + ball + 6.f + sy},
         TaperedCapsule(cx + sx, cy + sy, 5.f * scale, cx + sx, tipY + sy, ball + 0.5f * scale), Rgb(0x000000, 0.38f));
  // Shaft, shaded across its width like a turned rod.
  const Paint rod = [=](float x, float) {
    // u is the offset across the shaft in units of 5 * scale. The +0.35 moves the cosine peak to u
    // = -0.35, left of the axis. There shade = 1.0, so the mix weight is 0.85.
    const float u = (x - cx) / (5.f * scale);
    const float shade = 0.55f + 0.45f * std::cos(std::clamp(u + 0.35f, -1.6f, 1.6f) * 1.0f);
    return Mix(Rgb(0x3d4046), Rgb(0xeef0f3), shade - 0.15f);
  };
  c.Fill({cx - 8.f * scale, std::min(cy, tipY) - 2.f, cx + 8.f * scale, std::max(cy, tipY) + 2.f},
         TaperedCapsule(cx, cy, 4.6f * scale, cx, tipY, 3.0f * scale), rod);
  c.Fill(CircleBox(cx, tipY, ball), Circle(cx, tipY, ball),
         Dome(cx - 2.f * scale, tipY - 2.f * scale, ball * 1.5f, Rgb(0xf7f8fa), Rgb(0x4c5056)));
  Specular(c, cx - 2.f * scale, tipY - 2.5f * scale, 3.f * scale, 0.9f);
}

void DrawHexNut(Canvas& c, float cx, float cy, float r)
{
  std::vector<float> pts;
  for (int k = 0; k < 6; ++k)
  {
    // Vertices start at 30 degrees and step by 60, so there is a point at the top and the bottom
    // and the left and right edges are vertical.
    const float a = kPi / 6.f + static_cast<float>(k) * kPi / 3.f;
    pts.push_back(cx + r * std::cos(a));
    pts.push_back(cy + r * std::sin(a));
  }
  SoftShadow(c, cx + 1.f, cy + 2.f, r - 2.f, r + 4.f, 0.55f);
  c.Fill(CircleBox(cx, cy, r), Polygon(pts), [=](float x, float y) {
    // Facets lit by their direction.
    const float a = std::atan2(y - cy, x - cx);
    // Snaps each pixel's angle to the nearest of 30 + k * 60 degrees, so brightness is constant
    // within each 60-degree wedge.
    const float facet = std::round((a - kPi / 6.f) / (kPi / 3.f)) * (kPi / 3.f) + kPi / 6.f;
    // Brightness is highest for the top wedge (sin = -1 gives 0.95) and lowest for the bottom one
    // (0.05), which lights the nut from above.
    const float light = 0.5f - 0.5f * std::sin(facet) * 0.9f;
    return Mix(Rgb(0x2a2c30), Rgb(0xb5b9bf), light);
  });
  // Inner boss at 62% of the nut radius, with a dark edge ring just after.
  c.Fill(CircleBox(cx, cy, r * 0.62f), Circle(cx, cy, r * 0.62f), Chrome(cx, cy, r * 0.62f, 0xd0d3d8, 0x3a3c40));
  c.Fill(CircleBox(cx, cy, r * 0.62f), Ring(cx, cy, r * 0.62f - 1.f, r * 0.62f), Rgb(0x15161a, 0.7f));
}

void DrawKnobAt(Canvas& c, float cx, float cy, float rSkirt, float rCap, float angle, float scale)
{
  SoftShadow(c, cx, cy + 3.f * scale, rSkirt - 2.f * scale, rSkirt + 7.f * scale, 0.7f);
  // Skirt with a knurled edge that turns with the knob.
  c.Fill(CircleBox(cx, cy, rSkirt), Circle(cx, cy, rSkirt), [=](float x, float y) {
    const float t = std::clamp((y - (cy - rSkirt)) / (2.f * rSkirt), 0.f, 1.f);
    Colour base = Mix(Rgb(0x4a4e55), Rgb(0x141518), t);
    // Uses the same clockwise-from-up angle as the pointer, minus the knob angle, so the 40 ridges
    // turn with the knob.
    const float a = std::atan2(x - cx, -(y - cy)) - angle;
    const float ridge = 0.5f + 0.5f * std::cos(a * 40.f);
    return Scaled(base, 0.78f + 0.34f * ridge);
  });
  c.Fill(CircleBox(cx, cy, rSkirt), Ring(cx, cy, rSkirt - 1.f * scale, rSkirt), Rgb(0x000000, 0.35f));
  // Cap: spun dark metal, light from the top left; the light does not turn.
  SoftShadow(c, cx, cy + 1.5f * scale, rCap - 1.f, rCap + 2.5f * scale, 0.6f);
  c.Fill(CircleBox(cx, cy, rCap), Circle(cx, cy, rCap), [=](float x, float y) {
    const float dx = (x - cx) / rCap, dy = (y - cy) / rCap;
    // Unlike the skirt, the knob angle does not enter here, so the cap's shading stays fixed while
    // the pointer turns.
    const float t = std::clamp(0.5f + 0.5f * (dy * 0.8f + dx * 0.3f), 0.f, 1.f);
    Colour base = Mix(Rgb(0x4b4f57), Rgb(0x17181b), t);
    const float a = std::atan2(dy, dx);
    // Two broad bright lobes plus six faint ones imitate the rings of spun metal.
    const float spun = 0.10f * std::cos(2.f * (a + 0.8f)) + 0.04f * std::cos(6.f * a);
    return Scaled(base, 1.f + spun);
  });
  c.Fill(CircleBox(cx, cy, rCap), Ring(cx, cy, rCap - 1.2f * scale, rCap), [=](float, float y) {
    const float t = std::clamp((y - (cy - rCap)) / (2.f * rCap), 0.f, 1.f);
    return Mix(Rgb(0x8a8f97, 0.9f), Rgb(0x0b0b0c, 0.9f), t);
  });
  // Soft reflection of the light on the upper left of the cap.
  Specular(c, cx - rCap * 0.3f, cy - rCap * 0.42f, rCap * 0.6f, 0.10f);
  // Pointer: a white line from near the centre to the edge of the cap.
  const float dx = std::sin(angle), dy = -std::cos(angle);
  // The pointer runs from 30% to 90% of the cap radius and is 1.7 px thick at scale 1.
  const float r0 = rCap * 0.30f, r1 = rCap * 0.90f, w = 1.7f * scale;
  c.Fill({cx - rCap - 2.f, cy - rCap - 2.f, cx + rCap + 2.f, cy + rCap + 2.f},
         Capsule(cx + dx * r0, cy + dy * r0, cx + dx * r1, cy + dy * r1, w), Rgb(0xf4f4f2));
  // Notch on the skirt lined up with the pointer.
  const float s0 = rCap + 2.5f * scale, s1 = rSkirt - 1.5f * scale;
  c.Fill({cx - rSkirt - 2.f, cy - rSkirt - 2.f, cx + rSkirt + 2.f, cy + rSkirt + 2.f},
         Capsule(cx + dx * s0, cy + dy * s0, cx + dx * s1, cy + dy * s1, 1.1f * scale), Rgb(0xdedfe0));
}

} // namespace

// Maps position 0..1 to -135..+135 degrees from straight up, in radians. Example: 0.5 gives 0, and
// MakeKnob's 60 steps are 4.5 degrees each.
float KnobAngle(float position) { return (-135.f + 270.f * position) * kPi / 180.f; }

Canvas MakeLed(ELed colour)
{
  // Frame 0 is the unlit LED and frame 1 the lit one.
  return Strip(36, 36, 2, [&](Canvas& c, int i) { DrawLed(c, 18.f, 18.f, 11.f, LedColour(colour), i == 1); });
}

Canvas MakeToggleLight()
{
  // Concentric with the pivot of the ring switch that lies over it.
  const float cx = 52.5f, cy = 50.5f, rIn = 27.5f, rOut = 39.f;
  // Frame 0 is lit red, frame 1 is an unlit dark ring, and frame 2 is lit green.
  return Strip(104, 104, 3, [&](Canvas& c, int i) {
    c.Fill(CircleBox(cx, cy, rOut + 2.f), Ring(cx, cy, rIn - 1.5f, rOut + 2.f), Rgb(0x060607));
    if (i == 1)
    {
      c.Fill(CircleBox(cx, cy, rOut), Ring(cx, cy, rIn, rOut), [=](float, float y) {
        const float t = std::clamp((y - (cy - rOut)) / (2.f * rOut), 0.f, 1.f);
        return Mix(Rgb(0x2e3034), Rgb(0x141517), t);
      });
      return;
    }
    const Colour col = i == 0 ? Rgb(0xff3a2f) : Rgb(0x3be36a);
    const float mid = 0.5f * (rIn + rOut), half = 0.5f * (rOut - rIn);
    // Glow spilling past the lens.
    c.Fill(CircleBox(cx, cy, rOut + 12.f), Ring(cx, cy, rIn - 8.f, rOut + 12.f), [=](float x, float y) {
      // t measures how far a pixel lies outside the lens band and reaches 1 at 12 px, so the glow
      // fades squared over that distance.
      const float t = std::clamp((std::fabs(Dist(x, y, cx, cy) - mid) - half) / 12.f, 0.f, 1.f);
      Colour g = col;
      g.a = 0.45f * (1.f - t) * (1.f - t);
      return g;
    });
    c.Fill(CircleBox(cx, cy, rOut), Ring(cx, cy, rIn, rOut), [=](float x, float y) {
      // The lens is whitest at the middle radius and fades to the full colour at both edges.
      const float t = std::clamp(std::fabs(Dist(x, y, cx, cy) - mid) / half, 0.f, 1.f);
      return Mix(Mix(col, Rgb(0xffffff), 0.6f), col, t * t);
    });
  });
}

Canvas MakeAheadButton()
{
  return Strip(31, 31, 2, [&](Canvas& c, int i) {
    const float cx = 15.5f, cy = 15.5f;
    SoftShadow(c, cx, cy + 1.f, 12.5f, 15.5f, 0.55f);
    c.Fill(CircleBox(cx, cy, 14.f), Circle(cx, cy, 14.f), Chrome(cx, cy, 14.f, 0x74787f, 0x1c1d20));
    c.Fill(CircleBox(cx, cy, 11.f), Circle(cx, cy, 11.f), Rgb(0x0a0a0b));
    // Frame 0 is an unlit grey dome; frame 1 is lit green with a halo over the bezel.
    if (i == 0)
      c.Fill(CircleBox(cx, cy, 10.f), Circle(cx, cy, 10.f), Dome(cx - 2.f, cy - 3.f, 14.f, Rgb(0x9a9ea5), Rgb(0x3a3d42)));
    else
    {
      const Colour g = Rgb(0x3be36a);
      c.Fill(CircleBox(cx, cy, 10.f), Circle(cx, cy, 10.f), Dome(cx, cy, 10.f, Mix(g, Rgb(0xffffff), 0.7f), g));
      c.Fill(CircleBox(cx, cy, 14.f), Ring(cx, cy, 9.f, 14.f), [=](float x, float y) {
        Colour col = g;
        col.a = 0.5f * (1.f - std::clamp((Dist(x, y, cx, cy) - 9.f) / 5.f, 0.f, 1.f));
        return col;
      });
    }
    Specular(c, cx - 3.f, cy - 3.5f, 4.5f, i == 0 ? 0.45f : 0.6f);
  });
}

Canvas MakePushButton()
{
  return Strip(82, 82, 2, [&](Canvas& c, int i) {
    const float cx = 41.f, cy = 41.f;
    // Frame 1 is pressed: a smaller cap, no drop shadow, a darker gradient that grows lighter
    // towards the bottom, and a rim lit from below, so the cap reads as sunk.
    const bool pressed = i == 1;
    SoftShadow(c, cx, cy + 2.f, 34.f, 40.5f, 0.65f);
    c.Fill(CircleBox(cx, cy, 37.f), Circle(cx, cy, 37.f), Chrome(cx, cy, 37.f, 0x8d9198, 0x1a1b1e));
    c.Fill(CircleBox(cx, cy, 33.f), Circle(cx, cy, 33.f), Rgb(0x070708));
    // Light ring between the bezel and the cap: lit while pressed in.
    const Colour amber = Rgb(0xff8a2a);
    if (pressed)
    {
      c.Fill(CircleBox(cx, cy, 33.f), Ring(cx, cy, 27.f, 32.5f), [=](float x, float y) {
        const float t = std::clamp(std::fabs(Dist(x, y, cx, cy) - 30.f) / 3.f, 0.f, 1.f);
        return Mix(Mix(amber, Rgb(0xffffff), 0.55f), amber, t);
      });
      c.Fill(CircleBox(cx, cy, 37.f), Ring(cx, cy, 32.5f, 37.f), [=](float x, float y) {
        Colour col = amber;
        col.a = 0.5f * (1.f - std::clamp((Dist(x, y, cx, cy) - 32.5f) / 4.5f, 0.f, 1.f));
        return col;
      });
    }
    else
      c.Fill(CircleBox(cx, cy, 33.f), Ring(cx, cy, 27.f, 32.5f), Rgb(0x2a1a10));
    // Cap: raised and bright when out, sunk and darker when pressed.
    const float rCap = pressed ? 26.f : 27.5f;
    if (!pressed)
      SoftShadow(c, cx, cy + 3.f, rCap - 2.f, rCap + 4.f, 0.7f);
    c.Fill(CircleBox(cx, cy, rCap), Circle(cx, cy, rCap), [=](float x, float y) {
      const float t = std::clamp((y - (cy - rCap)) / (2.f * rCap), 0.f, 1.f);
      const Colour top = pressed ? Rgb(0x2a2c31) : Rgb(0x5f636b);
      const Colour bottom = pressed ? Rgb(0x3a3d43) : Rgb(0x1e1f23);
      const float r = Dist(x, y, cx, cy) / rCap;
      // The cap brightens by up to 8% towards the centre.
      return Scaled(Mix(top, bottom, t), 1.f + 0.08f * (1.f - r));
    });
    c.Fill(CircleBox(cx, cy, rCap), Ring(cx, cy, rCap - 1.5f, rCap), [=](float, float y) {
      const float t = std::clamp((y - (cy - rCap)) / (2.f * rCap), 0.f, 1.f);
      return pressed ? Mix(Rgb(0x0c0c0d), Rgb(0x6d7179), t) : Mix(Rgb(0xa4a8ae), Rgb(0x0c0c0d), t);
    });
    // Concave centre dimple.
    c.Fill(CircleBox(cx, cy, rCap * 0.55f), Circle(cx, cy, rCap * 0.55f), [=](float, float y) {
      // Dark at the top and faintly light at the bottom, the reverse of a raised surface, which
      // makes the dimple look concave.
      const float t = std::clamp((y - (cy - rCap * 0.55f)) / (rCap * 1.1f), 0.f, 1.f);
      return Mix(Rgb(0x000000, 0.25f), Rgb(0xffffff, 0.06f), t);
    });
  });
}

Canvas MakeRingToggleSwitch()
{
  return Strip(123, 123, 3, [&](Canvas& c, int i) {
    const float cx = 61.5f, cy = 61.5f;
    // The ring around the pivot; the gate lamp shines around it from below.
    SoftShadow(c, cx, cy + 2.f, 24.f, 30.f, 0.6f);
    c.Fill(CircleBox(cx, cy, 26.5f), Ring(cx, cy, 20.5f, 26.5f), [=](float x, float y) {
      const float a = std::atan2(y - cy, x - cx);
      const float light = 0.5f - 0.45f * std::sin(a) + 0.12f * std::cos(2.f * a);
      return Mix(Rgb(0x1e1f22), Rgb(0xd9dce0), light);
    });
    c.Fill(CircleBox(cx, cy, 20.5f), Circle(cx, cy, 20.5f), Rgb(0x0b0b0c));
    DrawHexNut(c, cx, cy, 16.f);
    // Frames 0, 1 and 2 map to lever positions -1 (up), 0 (centre) and +1 (down).
    DrawLever(c, cx, cy, 40.f, i - 1, 1.f);
  });
}

Canvas MakeToggleSwitch()
{
  return Strip(128, 128, 3, [&](Canvas& c, int i) {
    const float cx = 64.f, cy = 64.f;
    // Mounting plate with two screws.
    const float x0 = cx - 25.f, x1 = cx + 25.f, y0 = 8.f, y1 = 120.f;
    // The shadow is a slightly larger rounded rect moved down, drawn before the plate.
    c.Fill({x0 - 4.f, y0 - 2.f, x1 + 4.f, y1 + 6.f}, RoundRect(x0 - 1.f, y0 + 1.f, x1 + 1.f, y1 + 4.f, 9.f), Rgb(0x000000, 0.45f));
    c.Fill({x0 - 2.f, y0 - 2.f, x1 + 2.f, y1 + 2.f}, RoundRect(x0, y0, x1, y1, 8.f), [=](float x, float y) {
      const float t = std::clamp((y - y0) / (y1 - y0), 0.f, 1.f);
      const float grain = 0.03f * std::sin(y * 1.7f + std::sin(x * 0.3f) * 2.f);
      return Scaled(Mix(Rgb(0x474b52), Rgb(0x24262a), t), 1.f + grain);
    });
    // The rim is the outer rounded rect minus a 1.2 px inset one, shaded from light at the top to
    // dark at the bottom.
    c.Fill({x0 - 2.f, y0 - 2.f, x1 + 2.f, y1 + 2.f},
           Subtract(RoundRect(x0, y0, x1, y1, 8.f), RoundRect(x0 + 1.2f, y0 + 1.2f, x1 - 1.2f, y1 - 1.2f, 7.f)),
           [=](float, float y) { return Mix(Rgb(0x9499a0), Rgb(0x101113), (y - y0) / (y1 - y0)); });
    // Two screws sit 11 px from each end of the plate, each with a tilted slot.
    for (float sy : {y0 + 11.f, y1 - 11.f})
    {
      c.Fill(CircleBox(cx, sy, 5.f), Circle(cx, sy, 5.f), Chrome(cx, sy, 5.f, 0xc8cbd0, 0x3b3d41));
      c.Fill({cx - 5.f, sy - 5.f, cx + 5.f, sy + 5.f}, Capsule(cx - 3.5f, sy + 1.2f, cx + 3.5f, sy - 1.2f, 0.8f), Rgb(0x1a1b1d));
    }
    DrawHexNut(c, cx, cy, 17.f);
    DrawLever(c, cx, cy, 42.f, i - 1, 1.05f);
  });
}

Canvas MakeKnob()
{
  return Strip(107, 133, 61, [&](Canvas& c, int i) {
    // 61 frames take positions 0/60 to 60/60, so the first and last frames sit exactly at the ends
    // of the sweep.
    DrawKnobAt(c, 53.5f, 66.5f, 37.f, 28.f, KnobAngle(static_cast<float>(i) / 60.f), 1.f);
  });
}

Canvas MakeMixKnob()
{
  return Strip(85, 75, 31, [&](Canvas& c, int i) {
    // 31 frames at 75% scale, so each step is 9 degrees.
    DrawKnobAt(c, 42.5f, 37.5f, 25.f, 19.f, KnobAngle(static_cast<float>(i) / 30.f), 0.75f);
  });
}

} // namespace resgen
