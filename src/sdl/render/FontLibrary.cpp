/*
 * Opens the game's fonts on demand and keeps one handle for each mix of face, pixel size, boldness
 * and outline. The font bytes come from the setters or, failing that, from a search of the loaded
 * archives. Open fonts go on reading those bytes, so sizes are closed before the bytes are
 * replaced or dropped. Handles belong to the library: callers must not close them or keep them
 * past a setter or Clear().
 */
#include "sdl/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <set>

#include "platform/Log.h"
#include "sdl/assets/Archive.h"

namespace platform {

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

FontLibrary::~FontLibrary() { Clear(); }

void FontLibrary::SetFont(std::shared_ptr<const std::vector<std::uint8_t>> bytes, int faceIndex) {
  CloseSizes();
  bytes_ = std::move(bytes);
  faceIndex_ = faceIndex;
}

// Closing all sizes also drops the Latin entries that stand in with a CJK font, so they are opened
// anew from these bytes.
void FontLibrary::SetLatinFont(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  CloseSizes();
  latinBytes_ = std::move(bytes);
}

void FontLibrary::CloseSizes() {
  std::set<TTF_Font*> open;  // a Latin size without a Latin face shares its CJK font
  for (auto& entry : sizes_)
    if (entry.second) open.insert(entry.second);
  for (TTF_Font* font : open) TTF_CloseFont(font);
  sizes_.clear();
}

void FontLibrary::Clear() {
  CloseSizes();
  bytes_.reset();
  latinBytes_.reset();
  reportedMissing_ = reportedNoLatin_ = false;
}

// Takes the first archive whose CJK face loads; one that names the file but fails to load it is
// passed over. The Latin face is looked for in that same archive only, and one already set is
// kept.
bool FontLibrary::FindGameFont() {
  const std::string file = std::string("fonts/") + kGameFont + ".otf";
  for (const auto& archive : Archive::Loaded())
    if (archive->Contains(file)) {
      bytes_ = archive->LoadFont(kGameFont);
      faceIndex_ = 0;
      if (!bytes_) continue;
      if (!latinBytes_ && archive->Contains(std::string("fonts/") + kLatinFont + ".ttf"))
        latinBytes_ = archive->LoadFont(kLatinFont);
      return true;
    }
  return false;
}

// While there is no font, each call searches again, so an archive opened later is picked up; only
// the message is held to once.
bool FontLibrary::HasFont() {
  if (bytes_ || FindGameFont()) return true;
  if (!reportedMissing_) Log::Error("text: no archive holds the game font yet; labels are not drawn");
  reportedMissing_ = true;
  return false;
}

namespace {
constexpr int kMaxLineHeightFactor = 4;  // a real face's line is 1 to 2 times its size
}  // namespace

TTF_Font* FontLibrary::Font(FontFace face, int pixelSize, bool bold, int outline) {
  const auto key = std::make_tuple(face, pixelSize, bold, outline);
  // The entry found may be null: a font that failed to open or was refused is not tried or logged
  // again for this key.
  if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
  if (!HasFont()) return nullptr;
  if (face == FontFace::Latin && !latinBytes_) {
    if (!reportedNoLatin_) Log::Error("text: the font archive holds no Latin face; the CJK face draws Latin text");
    reportedNoLatin_ = true;
    // Both keys now hold the same handle, which is why CloseSizes() gathers handles in a set
    // before closing them.
    return sizes_[key] = Font(FontFace::Cjk, pixelSize, bold, outline);
  }
  const auto& bytes = face == FontFace::Latin ? latinBytes_ : bytes_;
  const int index = face == FontFace::Latin ? 0 : faceIndex_;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  // The 1 hands `rw` over to SDL_ttf, which closes it even when the font does not open.
  TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, index) : nullptr;
  if (!font) {
    Log::Error("text: the game font does not open at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
    return sizes_[key] = nullptr;
  }
  // A damaged font can declare lines thousands of pixels high (or of negative height): every
  // label would then be a huge surface. Such a font draws nothing.
  const int height = TTF_FontHeight(font);
  // At size 20 a line height of 80 still passes and 81 is refused.
  if (height <= 0 || height > kMaxLineHeightFactor * pixelSize || TTF_FontAscent(font) < 0 ||
      TTF_FontDescent(font) > 0) {
    Log::Error("text: the game font declares lines " + std::to_string(height) + " pixels high at size " +
               std::to_string(pixelSize) + "; it is not used");
    TTF_CloseFont(font);
    return sizes_[key] = nullptr;
  }
  // Style and outline are set on the handle itself, so they are part of the key; changing them on
  // a returned font would alter every label that shares it.
  TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontOutline(font, outline);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return sizes_[key] = font;
}

}  // namespace platform
