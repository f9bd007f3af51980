// Stand-ins for broken plug-ins; each build exports one kind of failure.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

#if defined(FAKE_VST2_REFUSES)
// A VST 2 entry point that never makes a plug-in.
FAKE_EXPORT void* VSTPluginMain(void*)
{
  return nullptr;
}
#elif defined(FAKE_VST3_ENTRY_FAILS)
// A VST3 module whose entry reports failure.
FAKE_EXPORT bool ModuleEntry(void*)
{
  return false;
}
FAKE_EXPORT bool ModuleExit()
{
  return true;
}
FAKE_EXPORT void* GetPluginFactory()
{
  return nullptr;
}
#else
// A shared library that is no plug-in at all.
FAKE_EXPORT int HostTestUnrelatedFunction()
{
  return 0;
}
#endif
