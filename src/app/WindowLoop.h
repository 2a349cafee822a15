#pragma once
// The windowed run: an SDL2 window titled "Skewers" (portrait 540 x 960 unless --window or
// --fullscreen say otherwise, resizable), drawn with vsync and without a busy loop. Mouse and
// touch become pointer presses in canvas space, keys go to the event system's bindings, leaving
// the foreground pauses the world, and --script commands run between frames.
#include "app/Options.h"

namespace app {

// Runs until the window closes or the script says `quit`; returns the exit status.
int RunWindowLoop(const Options& options);

// What the shipped program adds to app::Run: the window loop, and the start-up check that the
// package archives are all there and readable. Safe to call more than once.
void InstallGamePlatform();

}  // namespace app
