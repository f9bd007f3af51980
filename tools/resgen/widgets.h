// The film strips of the editor's controls, frames stacked vertically.
#pragma once

#include "canvas.h"

namespace resgen {

enum class ELed
{
  kGreen,
  kYellow,
  kRed
};

Canvas MakeLed(ELed colour);        // 2 frames of 36x36: dark, lit
Canvas MakeToggleLight();           // 3 frames of 104x104: red lamp, no lamp, green lamp
Canvas MakeAheadButton();           // 2 frames of 31x31: grey off, green on
Canvas MakePushButton();            // 2 frames of 82x82: released, pressed and lit
Canvas MakeRingToggleSwitch();      // 3 frames of 123x123: lever up, centre, down
Canvas MakeToggleSwitch();          // 3 frames of 128x128: lever up, centre, down
Canvas MakeKnob();                  // 61 frames of 107x133
Canvas MakeMixKnob();               // 31 frames of 85x75

// Knob pointer angle in radians, clockwise from twelve o'clock, for a
// normalised position 0..1: a 270 degree sweep from lower left to lower right.
float KnobAngle(float position);

} // namespace resgen
