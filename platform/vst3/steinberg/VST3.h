// All of the VST3 binary interface that this plug-in answers or calls.
#pragma once

#include "FUnknown.h"
#include "IAudioProcessor.h"
#include "IBStream.h"
#include "IComponent.h"
#include "IEditController.h"
#include "IHostApplication.h"
#include "IParameterChanges.h"
#include "IPlugView.h"
#include "IPluginFactory.h"
#include "IUnitInfo.h"
#include "Types.h"
