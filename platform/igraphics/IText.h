#pragma once

#include "IColor.h"
#include "IGraphicsConstants.h"
#include "IGraphicsEnums.h"

namespace iplug
{
namespace igraphics
{
// A text style: size in points, colour, font id, alignment, angle and the
// colours of a typed-entry field opened with it. A plain value, cheap to
// copy; the font id is kept in place (at most kMaxFontIdLen bytes).
struct IText
{
  float mSize = DEFAULT_TEXT_SIZE;
  IColor mFGColor = DEFAULT_TEXT_FGCOLOR;
  char mFont[kMaxFontIdLen + 1] = {};
  EAlign mAlign = EAlign::Center;
  EVAlign mVAlign = EVAlign::Middle;
  float mAngle = 0.f;
  IColor mTextEntryBGColor = DEFAULT_TEXTENTRY_BGCOLOR;
  IColor mTextEntryFGColor = DEFAULT_TEXTENTRY_FGCOLOR;

  constexpr IText(float size = DEFAULT_TEXT_SIZE, const IColor& color = DEFAULT_TEXT_FGCOLOR,
                  const char* fontID = nullptr, EAlign align = EAlign::Center, EVAlign valign = EVAlign::Middle,
                  float angle = 0.f, const IColor& textEntryBGColor = DEFAULT_TEXTENTRY_BGCOLOR,
                  const IColor& textEntryFGColor = DEFAULT_TEXTENTRY_FGCOLOR)
    : mSize(size)
    , mFGColor(color)
    , mAlign(align)
    , mVAlign(valign)
    , mAngle(angle)
    , mTextEntryBGColor(textEntryBGColor)
    , mTextEntryFGColor(textEntryFGColor)
  {
    const char* src = fontID ? fontID : DEFAULT_FONT;
    for (int i = 0; i < kMaxFontIdLen && src[i] != '\0'; ++i)
      mFont[i] = src[i];
  }

  // A copy with another size, or another colour.
  constexpr IText WithSize(float size) const
  {
    IText t = *this;
    t.mSize = size;
    return t;
  }
  constexpr IText WithFGColor(const IColor& color) const
  {
    IText t = *this;
    t.mFGColor = color;
    return t;
  }
};

// The framework's text styles, built from the build-wide font and size.
constexpr IText DEFAULT_TEXT(DEFAULT_TEXT_SIZE, DEFAULT_TEXT_FGCOLOR, DEFAULT_FONT, EAlign::Center, EVAlign::Middle);
constexpr IText DEFAULT_LABEL_TEXT(DEFAULT_TEXT_SIZE + 5.f, DEFAULT_TEXT_FGCOLOR, DEFAULT_FONT, EAlign::Center,
                                   EVAlign::Top);
constexpr IText DEFAULT_VALUE_TEXT(DEFAULT_TEXT_SIZE, DEFAULT_TEXT_FGCOLOR, DEFAULT_FONT, EAlign::Center,
                                   EVAlign::Bottom);
} // namespace igraphics
} // namespace iplug
