/*
 * The host-facing layer of the plug-in base. It owns an idle timer whose ticks call OnIdle, and it
 * routes editor edits to the parameter, to OnParamChange and to the format's inform-host hooks.
 */
#include "IPlugAPIBase.h"

namespace iplug
{
IPlugAPIBase::IPlugAPIBase(const Config& config) : IPluginBase(config)
{
  CreateTimer();
}

IPlugAPIBase::~IPlugAPIBase()
{
  // The timer's callback captures this, so the timer is stopped before it is released.
  if (mTimer)
    mTimer->Stop();
  mTimer.reset();
}

void IPlugAPIBase::CreateTimer()
{
  mTimer.reset(new Timer([this](Timer& timer) { OnTimer(timer); }, IDLE_TIMER_RATE));
}

void IPlugAPIBase::OnTimer(Timer& timer)
{
  (void)timer;
  OnIdle();
}

void IPlugAPIBase::SetParameterValue(int paramIdx, double normalizedValue)
{
  IParam* pParam = GetParam(paramIdx);
  if (!pParam)
    return;
  pParam->SetNormalized(normalizedValue);
  OnParamChange(paramIdx, kUI, -1);
  // The host gets the value read back from the parameter, not the raw argument.
  InformHostOfParamChange(paramIdx, pParam->GetNormalized());
}

void IPlugAPIBase::DirtyParametersFromUI()
{
  for (int i = 0; i < NParams(); ++i)
    InformHostOfParamChange(i, GetParam(i)->GetNormalized());
}

void IPlugAPIBase::SetHost(const char* name, int version)
{
  mHostName = name ? name : "";
  mHostVersion = version;
}

void IPlugAPIBase::BeginInformHostOfParamChangeFromUI(int paramIdx)
{
  if (GetParam(paramIdx))
    BeginInformHostOfParamChange(paramIdx);
}

void IPlugAPIBase::EndInformHostOfParamChangeFromUI(int paramIdx)
{
  if (GetParam(paramIdx))
    EndInformHostOfParamChange(paramIdx);
}

void IPlugAPIBase::SendParameterValueFromUI(int paramIdx, double normalizedValue)
{
  // An unknown index stops here, before either the local update or the delegate's own reaction
  // runs.
  if (!GetParam(paramIdx))
    return;
  SetParameterValue(paramIdx, normalizedValue);
  IPLUG_EDITOR_DELEGATE_BASE::SendParameterValueFromUI(paramIdx, normalizedValue);
}
} // namespace iplug
