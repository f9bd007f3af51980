#pragma once

namespace iplug
{
namespace igraphics
{
// Buttons and modifier keys of a mouse event: left, right, Shift, Control
// (Command on macOS) and Alt (Option on macOS).
struct IMouseMod
{
  bool L = false;
  bool R = false;
  bool S = false;
  bool C = false;
  bool A = false;

  constexpr IMouseMod() = default;
  constexpr IMouseMod(bool l, bool r = false, bool s = false, bool c = false, bool a = false)
    : L(l)
    , R(r)
    , S(s)
    , C(c)
    , A(a)
  {
  }
};
} // namespace igraphics
} // namespace iplug
