/*
 * Holds an ARGB colour as four int channels, compares two colours by all four channels, and names
 * a set of constant colours plus the editor's default background, foreground and text-entry
 * colours, all usable at compile time.
 */
#pragma once

namespace iplug
{
namespace igraphics
{
// An ARGB colour, 0 to 255 per channel.
struct IColor
{
  // The constructor stores channels exactly as given and does not clamp them, so callers must keep
  // each one within 0..255.
  int A = 255;
  int R = 0;
  int G = 0;
  int B = 0;

  constexpr IColor() = default;
  constexpr IColor(int a, int r, int g, int b)
    : A(a)
    , R(r)
    , G(g)
    , B(b)
  {
  }

  constexpr bool operator==(const IColor& o) const { return A == o.A && R == o.R && G == o.G && B == o.B; }
  constexpr bool operator!=(const IColor& o) const { return !(*this == o); }
};

// Alpha 0 gives the fully transparent colour; IGraphics::GetPixel returns it for points outside
// the canvas.
constexpr IColor COLOR_TRANSPARENT(0, 0, 0, 0);
constexpr IColor COLOR_BLACK(255, 0, 0, 0);
constexpr IColor COLOR_WHITE(255, 255, 255, 255);
constexpr IColor COLOR_RED(255, 255, 0, 0);
constexpr IColor COLOR_GREEN(255, 0, 255, 0);
constexpr IColor COLOR_BLUE(255, 0, 0, 255);
constexpr IColor COLOR_YELLOW(255, 255, 255, 0);
constexpr IColor COLOR_ORANGE(255, 255, 127, 0);
constexpr IColor COLOR_GRAY(255, 127, 127, 127);
constexpr IColor COLOR_LIGHT_GRAY(255, 191, 191, 191);
constexpr IColor COLOR_DARK_GRAY(255, 63, 63, 63);

constexpr IColor DEFAULT_BGCOLOR = COLOR_WHITE;
constexpr IColor DEFAULT_FGCOLOR = COLOR_BLACK;
constexpr IColor DEFAULT_TEXT_FGCOLOR = COLOR_BLACK;
constexpr IColor DEFAULT_TEXTENTRY_BGCOLOR = COLOR_WHITE;
constexpr IColor DEFAULT_TEXTENTRY_FGCOLOR = COLOR_BLACK;
} // namespace igraphics
} // namespace iplug
