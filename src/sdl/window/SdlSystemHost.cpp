#include "sdl/window/SdlSystemHost.h"

#include <SDL.h>

#include <optional>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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
  host.shareText = [](const std::string& text) -> std::optional<std::string> {
#ifdef __EMSCRIPTEN__
    // A phone's share sheet where the browser has one; the page says when it was offered.
    const int shared = EM_ASM_INT(
        {
          if (!navigator.share) return 0;
          navigator.share({text : UTF8ToString($0)}).catch(function(){});
          return 1;
        },
        text.c_str());
    if (shared) return std::string("shared");
#endif
    if (SDL_SetClipboardText(text.c_str()) == 0) return std::string("copied");
    return std::nullopt;
  };
  System::SetHost(std::move(host));
}

}  // namespace platform
