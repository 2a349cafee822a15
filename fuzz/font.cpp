// A font file as the game uses one: opened from memory at a text size, then asked to measure
// and draw the game's texts.
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Quiet.h"
#include "sdl/render/FontLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QuietLog quiet;
  static const bool started = TTF_Init() == 0;
  if (!started) return 0;
  auto& fonts = platform::FontLibrary::Get();
  auto bytes = std::make_shared<const std::vector<uint8_t>>(data, data + size);
  fonts.SetFont(bytes);
  fonts.SetLatinFont(bytes);
  for (auto [face, outline] : {std::pair{platform::FontFace::Cjk, 0}, std::pair{platform::FontFace::Latin, 2}}) {
    TTF_Font* font = fonts.Font(face, 24, outline == 2, outline);
    if (!font) continue;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, "开始游戏 Start 0123", &w, &h);
    if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, "烤串 Score:", SDL_Color{255, 255, 255, 255}))
      SDL_FreeSurface(text);
  }
  fonts.Clear();
  return 0;
}
