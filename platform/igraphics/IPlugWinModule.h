#pragma once

// Windows-style deliverables (OS_WIN): the module handle of the plug-in
// library, recorded by the library's load hook when the library is loaded
// (the stand-in for DllMain), before any entry point runs. Read on the main
// thread by MakeGraphics and the format entry glue.
#if defined(OS_WIN)
extern void* gHINSTANCE;
#endif
