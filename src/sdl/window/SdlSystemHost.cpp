#include "sdl/window/SdlSystemHost.h"

#include <SDL.h>

#include <string>

#include "platform/System.h"

namespace platform {
namespace {
// An SDL-allocated string as a std::string (empty for none), freed.
std::string Take(char* text) {
  std::string value = text ? text : "";
  SDL_free(text);
  return value;
}
}  // namespace

void InstallSdlSystemHost() {
  SystemHost host;
  host.executableDir = [] { return Take(SDL_GetBasePath()); };
  host.preferredLocale = [] {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string tag;
    if (locales && locales[0].language) {
      tag = locales[0].language;
      if (locales[0].country) tag += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    return tag;
  };
  host.platformName = [] { return std::string(SDL_GetPlatform()); };
  host.prefPath = [] { return Take(SDL_GetPrefPath("Skewers", "skewers")); };
  System::SetHost(std::move(host));
}

}  // namespace platform
