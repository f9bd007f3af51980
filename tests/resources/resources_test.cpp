// The editor finds its images by name at double resolution and slices them
// into frames by integer division, so every file must have exactly the frame
// size and count the layout loads it with, and its frames must show the
// states in the order the controls select them. The committed files must also
// be what the generator draws now, the version on the background included.

#include "images.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace {

const std::string kDir = OSTRIVAL_RESOURCES_DIR;

struct Image
{
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

Image Load(const std::string& name)
{
  Image img;
  int channels = 0;
  uint8_t* data = stbi_load((kDir + "/img/" + name).c_str(), &img.width, &img.height, &channels, 4);
  if (data)
  {
    img.rgba.assign(data, data + static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4u);
    stbi_image_free(data);
  }
  return img;
}

// Average colour, weighted by alpha, and the alpha-weighted centroid of
// bright pixels of one frame of a vertical strip.
struct FrameStats
{
  double r = 0, g = 0, b = 0; // mean over the whole frame, premultiplied, 0..255
  double brightX = 0, brightY = 0; // centroid of near-white pixels, relative to the frame centre
  int brightCount = 0;
};

FrameStats Stats(const Image& img, int frames, int frame)
{
  FrameStats s;
  const int fh = img.height / frames;
  double sumX = 0, sumY = 0;
  for (int y = 0; y < fh; ++y)
    for (int x = 0; x < img.width; ++x)
    {
      const uint8_t* p = &img.rgba[(static_cast<size_t>(frame * fh + y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4u];
      const double a = p[3] / 255.0;
      s.r += p[0] * a;
      s.g += p[1] * a;
      s.b += p[2] * a;
      if (p[3] > 200 && p[0] > 225 && p[1] > 225 && p[2] > 225)
      {
        sumX += x + 0.5 - img.width / 2.0;
        sumY += y + 0.5 - fh / 2.0;
        ++s.brightCount;
      }
    }
  const double n = static_cast<double>(img.width) * fh;
  s.r /= n;
  s.g /= n;
  s.b /= n;
  if (s.brightCount > 0)
  {
    s.brightX = sumX / s.brightCount;
    s.brightY = sumY / s.brightCount;
  }
  return s;
}

double Luma(const FrameStats& s) { return 0.2126 * s.r + 0.7152 * s.g + 0.0722 * s.b; }

struct Strip
{
  const char* file;
  int frames;
  int frameWidth, frameHeight; // pixels
};

const Strip kStrips[] = {
  {"Background@2x.png", 1, 996, 428},   {"GreenLED@2x.png", 2, 36, 36},        {"YellowLED@2x.png", 2, 36, 36},
  {"RedLED@2x.png", 2, 36, 36},         {"togglelight@2x.png", 3, 104, 104},   {"aheadBtn@2x.png", 2, 31, 31},
  {"pushButton@2x.png", 2, 82, 82},     {"LtoggleSwitch@2x.png", 3, 123, 123}, {"toggleSwitch@2x.png", 3, 128, 128},
  {"knob@2x.png", 61, 107, 133},        {"mixKnob@2x.png", 31, 85, 75},
};

} // namespace

TEST(EditorImages, EveryStripHasItsFrameSizeAndCountStackedVertically)
{
  for (const Strip& s : kStrips)
  {
    SCOPED_TRACE(s.file);
    const Image img = Load(s.file);
    ASSERT_FALSE(img.rgba.empty()) << "missing or undecodable";
    EXPECT_EQ(img.width, s.frameWidth);
    EXPECT_EQ(img.height, s.frameHeight * s.frames);
  }
}

// A change of the drawing code, or of the name, maker or version that the
// background shows (core/OstrivalIdentity.h), needs the images drawn again.
TEST(EditorImages, CommittedFilesAreWhatTheGeneratorDrawsNow)
{
  const resgen::Font font(kDir + "/fonts/Poppins-Medium.ttf");
  ASSERT_TRUE(font.Valid());
  std::vector<std::string> problems;
  for (const resgen::NamedImage& drawn : resgen::DrawEditorImages(font, problems))
  {
    SCOPED_TRACE(drawn.file);
    const Image committed = Load(drawn.file);
    ASSERT_EQ(committed.width, drawn.image.Width());
    ASSERT_EQ(committed.height, drawn.image.Height());
    const std::vector<uint8_t> pixels = drawn.image.Rgba8();
    ASSERT_EQ(committed.rgba.size(), pixels.size());
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
      if (std::memcmp(&pixels[i], &committed.rgba[i], 4) != 0)
      {
        if (differing == 0)
          first = i / 4;
        ++differing;
      }
    EXPECT_EQ(differing, 0u) << "pixels differ, the first at x " << first % static_cast<size_t>(committed.width)
                             << " y " << first / static_cast<size_t>(committed.width)
                             << "; draw the images again with ostrival_resgen (resources/README.md)";
  }
}

TEST(EditorImages, BackgroundIsOpaque)
{
  const Image img = Load("Background@2x.png");
  ASSERT_FALSE(img.rgba.empty());
  for (size_t i = 3; i < img.rgba.size(); i += 4)
    ASSERT_EQ(img.rgba[i], 255) << "pixel " << i / 4;
}

TEST(EditorImages, LedsAreDarkThenLit)
{
  for (const char* file : {"GreenLED@2x.png", "YellowLED@2x.png", "RedLED@2x.png", "aheadBtn@2x.png"})
  {
    SCOPED_TRACE(file);
    const Image img = Load(file);
    ASSERT_FALSE(img.rgba.empty());
    EXPECT_GT(Luma(Stats(img, 2, 1)), 1.5 * Luma(Stats(img, 2, 0)));
  }
  // The latching buttons light green when on; off is a neutral grey.
  const Image ahead = Load("aheadBtn@2x.png");
  const FrameStats off = Stats(ahead, 2, 0), on = Stats(ahead, 2, 1);
  EXPECT_LT(std::fabs(off.g - off.r), 0.1 * off.g);
  EXPECT_GT(on.g, 1.5 * on.r);
}

TEST(EditorImages, GateLampIsRedThenOffThenGreen)
{
  const Image img = Load("togglelight@2x.png");
  ASSERT_FALSE(img.rgba.empty());
  const FrameStats red = Stats(img, 3, 0), off = Stats(img, 3, 1), green = Stats(img, 3, 2);
  EXPECT_GT(red.r, 1.5 * red.g);
  EXPECT_GT(green.g, 1.5 * green.r);
  EXPECT_LT(Luma(off), 0.5 * Luma(red));
  EXPECT_LT(Luma(off), 0.5 * Luma(green));
}

TEST(EditorImages, PushButtonStatesDiffer)
{
  const Image img = Load("pushButton@2x.png");
  ASSERT_FALSE(img.rgba.empty());
  // The pressed state carries the lit ring.
  EXPECT_GT(Luma(Stats(img, 2, 1)), 1.2 * Luma(Stats(img, 2, 0)));
}

TEST(EditorImages, SwitchLeversGoUpCentreDown)
{
  for (const char* file : {"LtoggleSwitch@2x.png", "toggleSwitch@2x.png"})
  {
    SCOPED_TRACE(file);
    const Image img = Load(file);
    ASSERT_FALSE(img.rgba.empty());
    const FrameStats up = Stats(img, 3, 0), centre = Stats(img, 3, 1), down = Stats(img, 3, 2);
    ASSERT_GT(up.brightCount, 0);
    ASSERT_GT(down.brightCount, 0);
    const double reach = img.width / 10.0;
    EXPECT_LT(up.brightY, -reach);
    EXPECT_GT(down.brightY, reach);
    EXPECT_LT(std::fabs(centre.brightY), reach);
  }
}

// The knob's white pointer turns clockwise from lower left at the first frame
// through the top at the middle frame to lower right at the last.
TEST(EditorImages, KnobsTurnFromMinimumToMaximum)
{
  for (const auto& [file, frames] : {std::pair<const char*, int>{"knob@2x.png", 61}, {"mixKnob@2x.png", 31}})
  {
    SCOPED_TRACE(file);
    const Image img = Load(file);
    ASSERT_FALSE(img.rgba.empty());
    double previous = -1e9;
    for (int f = 0; f < frames; ++f)
    {
      const FrameStats s = Stats(img, frames, f);
      ASSERT_GT(s.brightCount, 0) << "frame " << f;
      // Clockwise angle from twelve o'clock, in degrees.
      const double angle = std::atan2(s.brightX, -s.brightY) * 180.0 / 3.14159265358979;
      EXPECT_GT(angle, previous) << "frame " << f;
      previous = angle;
      if (f == 0)
      {
        EXPECT_NEAR(angle, -135.0, 10.0);
      }
      if (f == frames / 2)
      {
        EXPECT_NEAR(angle, 0.0, 10.0);
      }
      if (f == frames - 1)
      {
        EXPECT_NEAR(angle, 135.0, 10.0);
      }
    }
  }
}

TEST(EditorFont, IsPoppinsMediumTrueTypeWithTheGlyphsTheEditorDraws)
{
  std::ifstream in(kDir + "/fonts/Poppins-Medium.ttf", std::ios::binary);
  const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_GT(data.size(), 4u);
  EXPECT_EQ(data[0], 0x00);
  EXPECT_EQ(data[1], 0x01);
  EXPECT_EQ(data[2], 0x00);
  EXPECT_EQ(data[3], 0x00);

  stbtt_fontinfo font{};
  ASSERT_NE(stbtt_InitFont(&font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)), 0);

  // Full font name (name id 4), Windows platform, Unicode BMP, US English: UTF-16BE.
  int length = 0;
  const char* name = stbtt_GetFontNameString(&font, &length, STBTT_PLATFORM_ID_MICROSOFT, STBTT_MS_EID_UNICODE_BMP,
                                             STBTT_MS_LANG_ENGLISH, 4);
  ASSERT_NE(name, nullptr);
  std::string ascii;
  for (int i = 1; i < length; i += 2)
    ascii += name[i];
  EXPECT_EQ(ascii, "Poppins Medium");

  // Value read-outs and typed entry: digits, signs, units.
  for (char c : std::string("0123456789.-+:% dBHzkN"))
    EXPECT_NE(stbtt_FindGlyphIndex(&font, c), 0) << "'" << c << "'";

  std::ifstream licence(kDir + "/fonts/OFL.txt");
  const std::string text{std::istreambuf_iterator<char>(licence), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("SIL OPEN FONT LICENSE Version 1.1"), std::string::npos);
  EXPECT_NE(text.find("The Poppins Project Authors"), std::string::npos);
}
