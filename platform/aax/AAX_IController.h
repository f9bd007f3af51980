#pragma once
// What the host tells an instance about its run-time setting and takes from
// it in return. Handed to the instance at initialisation; main thread.

#include "AAX.h"

class AAX_IController
{
public:
  virtual ~AAX_IController() = default;
  virtual AAX_Result GetSampleRate(double* sampleRate) const = 0;
  virtual AAX_Result GetInputStemFormat(AAX_EStemFormat* format) const = 0;
  virtual AAX_Result GetOutputStemFormat(AAX_EStemFormat* format) const = 0;
  virtual AAX_Result SetSignalLatency(int32_t samples) = 0;
  // Edits made in the plug-in's own editor, by the host's parameter index:
  // a gesture begins, the parameter takes a normalised value, the gesture ends.
  virtual AAX_Result BeginParameterEdit(int32_t index) = 0;
  virtual AAX_Result SetParameterFromPlugIn(int32_t index, double normalizedValue) = 0;
  virtual AAX_Result EndParameterEdit(int32_t index) = 0;
};
