#pragma once
// The windowed run: an SDL2 window titled "Skewers" (portrait 540 x 960 unless --window or
// --fullscreen say otherwise, resizable) stepped by app::GameWindow. On the desktop the loop
// sleeps between steps (a still screen until an event or a timer) and --script commands run
// between frames; in a web page the browser's animation frames drive the same steps, and the
// page runs driver commands through window.skewers.run (WindowLoopWeb.cpp).
#include "app/Options.h"

namespace app {

// Runs until the window closes or the script says `quit`; returns the exit status. In a web
// page it returns at once and the browser keeps calling the frame step.
int RunWindowLoop(const Options& options);

// What the shipped program adds to app::Run: the window loop, and the start-up check that the
// package archives are all there and readable. Safe to call more than once.
void InstallGamePlatform();

}  // namespace app
