/*
 * Draws every editor image in a fixed order and pairs each with the file name it is saved under.
 * The background comes first, and it is the only image that uses the font and can add layout
 * problems. The LED, button, switch and knob images follow from their own makers.
 */
#include "images.h"

#include "panel.h"
#include "widgets.h"

namespace resgen
{

std::vector<NamedImage> DrawEditorImages(const Font& font, std::vector<std::string>& problems)
{
  std::vector<NamedImage> images;
  images.push_back({"Background@2x.png", MakeBackground(font, problems)});
  images.push_back({"GreenLED@2x.png", MakeLed(ELed::kGreen)});
  images.push_back({"YellowLED@2x.png", MakeLed(ELed::kYellow)});
  images.push_back({"RedLED@2x.png", MakeLed(ELed::kRed)});
  images.push_back({"togglelight@2x.png", MakeToggleLight()});
  images.push_back({"aheadBtn@2x.png", MakeAheadButton()});
  images.push_back({"pushButton@2x.png", MakePushButton()});
  images.push_back({"LtoggleSwitch@2x.png", MakeRingToggleSwitch()});
  images.push_back({"toggleSwitch@2x.png", MakeToggleSwitch()});
  images.push_back({"knob@2x.png", MakeKnob()});
  images.push_back({"mixKnob@2x.png", MakeMixKnob()});
  return images;
}

} // namespace resgen
