#pragma once

// The plug-in's editor: the two functions that the plug-in installs in its
// editor delegate. The framework calls both on the main thread each time
// the host opens the editor window; closing the window deletes all they
// made.

class Ostrival;

namespace iplug
{
namespace igraphics
{
class IGraphics;
}
} // namespace iplug

// Editor size in points and its frame rate.
constexpr int kEditorWidth = 498;
constexpr int kEditorHeight = 214;
constexpr int kEditorFPS = 60;

// Main thread; allocates. The platform graphics object for this build, at
// 498 by 214 points, 60 frames per second and scale 1, with the build's
// resource lookup set on it. The caller (the editor delegate) owns it.
iplug::igraphics::IGraphics* MakeGraphicsFunc(Ostrival& plug);

// Main thread; allocates. Fills a new graphics object: background, font,
// corner resize handle, the 25 controls in drawing order, scale limits and
// mouse-over; then marks the plug-in's editor as built.
void LayoutFunc(Ostrival& plug, iplug::igraphics::IGraphics* pGraphics);
