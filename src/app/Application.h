#pragma once
// Start-up of the program: command line, system overrides, first scene, and the loop
// (headless with 1/60 s frames, or a window).
#include <functional>
#include <string>

#include "app/Options.h"

namespace app {

// Runs the whole program; returns the exit status.
int Run(int argc, char** argv);

// Puts the command line's overrides in place (language, network, folders, seed).
void ApplyOptions(const Options& options);
// The scene to load first: --scene, else the boot scene, else the game scene.
std::string FirstScene(const Options& options);

// A loop that owns the frame timing; the window loop registers itself here.
using WindowLoop = std::function<int(const Options&)>;
void SetWindowLoop(WindowLoop loop);

// Checks to run before the first scene (for example that the archives are there); a check
// returns false with a message when the game cannot start.
using StartupCheck = std::function<bool(const Options&, std::string& message)>;
void AddStartupCheck(StartupCheck check);

}  // namespace app
