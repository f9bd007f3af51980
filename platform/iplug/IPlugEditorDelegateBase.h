#pragma once

// The editor delegate that IPluginBase derives from: with an editor build
// (IPLUG_EDITOR=1) the editor toolkit's IGEditorDelegate, otherwise the
// neutral IEditorDelegate. Both take the parameter count in their
// constructor.
#if defined(IPLUG_EDITOR) && IPLUG_EDITOR
#include "IGEditorDelegate.h"
#define IPLUG_EDITOR_DELEGATE_BASE iplug::igraphics::IGEditorDelegate
#else
#include "IPlugEditorDelegate.h"
#define IPLUG_EDITOR_DELEGATE_BASE iplug::IEditorDelegate
#endif
