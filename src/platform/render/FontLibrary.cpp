/*
 * Hands out opened SDL_ttf fonts from one shared block of font bytes, keeping each combination of
 * size, boldness and outline open until Clear. Font answers from its cache first and otherwise
 * asks HasFont, which searches the open archives as long as no bytes are held. A failed search is
 * not remembered, so an archive opened later is still found.
 */
#include "platform/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/Log.h"
#include "platform/assets/Archive.h"

namespace platform {

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

FontLibrary::~FontLibrary() { Clear(); }

void FontLibrary::SetFont(std::shared_ptr<const std::vector<std::uint8_t>> bytes, int faceIndex) {
  Clear();
  bytes_ = std::move(bytes);
  faceIndex_ = faceIndex;
}

void FontLibrary::Clear() {
  // The fonts are closed before the bytes are released, because they read from them while open.
  for (auto& entry : sizes_) TTF_CloseFont(entry.second);
  sizes_.clear();
  bytes_.reset();
  reportedMissing_ = false;
}

bool FontLibrary::FindGameFont() {
  const std::string file = std::string("fonts/") + kGameFont + ".otf";
  for (const auto& archive : Archive::Loaded())
    if (archive->Contains(file)) {
      bytes_ = archive->LoadFont(kGameFont);
      faceIndex_ = 0;
      if (bytes_) return true;
    }
  return false;
}

bool FontLibrary::HasFont() {
  if (bytes_ || FindGameFont()) return true;
  if (!reportedMissing_) Log::Error("text: no archive holds the game font yet; labels are not drawn");
  reportedMissing_ = true;
  return false;
}

TTF_Font* FontLibrary::Font(int pixelSize, bool bold, int outline) {
  const auto key = std::make_tuple(pixelSize, bold, outline);
  if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
  if (!HasFont()) return nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
    return nullptr;
  }
  // SDL does not copy this memory; bytes_ has to hold it for as long as the font is open.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size()));
  TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, faceIndex_) : nullptr;
  if (!font) {
    Log::Error("text: the game font does not open at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
    // The null is cached too, so a size that fails is logged once and not tried again until Clear.
    return sizes_[key] = nullptr;
  }
  TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontOutline(font, outline);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return sizes_[key] = font;
}

}  // namespace platform
