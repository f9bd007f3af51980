#pragma once

#include "IPlugPluginBase.h"
#include "IPlugTimer.h"

#include <memory>
#include <string>

namespace iplug
{
// The part of the plug-in base that talks to the host: the idle timer, edits
// from the editor and the "inform host" hooks that each format overrides.
class IPlugAPIBase : public IPluginBase
{
public:
  // Main thread; allocates. Takes the configuration and starts the idle
  // timer (CreateTimer).
  explicit IPlugAPIBase(const Config& config);
  // Stops and deletes the idle timer.
  ~IPlugAPIBase() override;

  // Main thread, every IDLE_TIMER_RATE ms while the timer is pumped; may
  // allocate. Empty by default.
  virtual void OnIdle() {}

  // The idle timer, pumped by the host side (GetTimer()->Advance(ms)); null
  // only after the base has been torn down.
  Timer* GetTimer() { return mTimer.get(); }

  // Main thread; allocates only if the hooks do. An edit of the parameter
  // from the editor: sets its normalised value, calls OnParamChange(idx, kUI)
  // and tells the host (InformHostOfParamChange). Ignored for an index
  // outside the list.
  void SetParameterValue(int paramIdx, double normalizedValue);

  // Main thread; may allocate. Tells the host the current value of every parameter.
  virtual void DirtyParametersFromUI();

  // --- telling the host (main thread; may allocate); formats override, defaults do nothing ---
  virtual void BeginInformHostOfParamChange(int paramIdx) { (void)paramIdx; }
  virtual void InformHostOfParamChange(int paramIdx, double normalizedValue)
  {
    (void)paramIdx;
    (void)normalizedValue;
  }
  virtual void EndInformHostOfParamChange(int paramIdx) { (void)paramIdx; }
  virtual void InformHostOfPresetChange() {}

  // --- the host, as the format identified it (main thread; SetHost allocates) ---
  void SetHost(const char* name, int version);
  const char* GetHostName() const { return mHostName.c_str(); }
  int GetHostVersion() const { return mHostVersion; }

  // --- editor to host routing (main thread; may allocate) ---
  void BeginInformHostOfParamChangeFromUI(int paramIdx) override;
  void EndInformHostOfParamChangeFromUI(int paramIdx) override;
  // SetParameterValue, then the delegate's own reaction (OnParamChangeUI).
  void SendParameterValueFromUI(int paramIdx, double normalizedValue) override;

protected:
  // Main thread; allocates. Creates the idle timer with IDLE_TIMER_RATE ms.
  void CreateTimer();
  // Main thread; allocates only if OnIdle does. Each tick of the idle timer: calls OnIdle.
  void OnTimer(Timer& timer);

private:
  std::unique_ptr<Timer> mTimer;
  std::string mHostName;
  int mHostVersion = 0;
};
} // namespace iplug
