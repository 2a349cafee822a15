#pragma once
// SDL's key codes in the platform's terms, for the window loop.
#include "platform/ui/Key.h"

namespace platform {

// The key of an SDL key code (SDL_Keycode); Unknown for keys the game does not bind.
Key KeyFromSdl(int sdlKeycode, int sdlModifiers = 0);

}  // namespace platform
