/*
 * Translates SDL key codes into the platform's keys, trying Ctrl+Z first, then the named keys,
 * then the digits.
 */
#include "sdl/window/SdlKey.h"

#include <SDL_keycode.h>

namespace platform {

Key KeyFromSdl(int sdlKeycode, int sdlModifiers) {
  if (sdlKeycode == SDLK_z && (sdlModifiers & KMOD_CTRL)) return Key::CtrlZ;
  switch (sdlKeycode) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_h: return Key::H;
    case SDLK_u: return Key::U;
    default: break;
  }
  // SDL's digit codes are consecutive, so SDLK_3 gives 3. Zero and the keypad digits fall through
  // to Unknown.
  if (sdlKeycode >= SDLK_1 && sdlKeycode <= SDLK_9) return DigitKey(sdlKeycode - SDLK_1 + 1);
  return Key::Unknown;
}

}  // namespace platform
