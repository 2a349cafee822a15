#include "sdl/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/Log.h"
#include "sdl/assets/Archive.h"

namespace platform {

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

FontLibrary::~FontLibrary() { Clear(); }

void FontLibrary::SetFont(std::shared_ptr<const std::vector<std::uint8_t>> bytes, int faceIndex) {
  CloseFaces();
  bytes_ = std::move(bytes);
  faceIndex_ = faceIndex;
}

void FontLibrary::SetLatinFont(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  CloseFaces();
  latinBytes_ = std::move(bytes);
}

void FontLibrary::CloseFaces() {
  for (OpenFace& face : faces_) {
    if (face.font) TTF_CloseFont(face.font);
    face = OpenFace{};
  }
}

void FontLibrary::Clear() {
  CloseFaces();
  bytes_.reset();
  latinBytes_.reset();
  reportedMissing_ = reportedNoLatin_ = false;
}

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
  if (!HasFont() || pixelSize <= 0) return nullptr;
  if (face == FontFace::Latin && !latinBytes_) {
    if (!reportedNoLatin_) Log::Error("text: the font archive holds no Latin face; the CJK face draws Latin text");
    reportedNoLatin_ = true;
    face = FontFace::Cjk;
  }
  return SetUp(face, pixelSize, bold, outline);
}

TTF_Font* FontLibrary::SetUp(FontFace face, int pixelSize, bool bold, int outline) {
  OpenFace& f = faces_[face == FontFace::Latin ? 0 : 1];
  if (f.failed) return nullptr;
  if (!f.font) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
      Log::Error(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
      return nullptr;
    }
    const auto& bytes = face == FontFace::Latin ? latinBytes_ : bytes_;
    const int index = face == FontFace::Latin ? 0 : faceIndex_;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    f.font = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, index) : nullptr;
    if (!f.font) {
      Log::Error("text: the game font does not open at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
      f.failed = true;
      return nullptr;
    }
    TTF_SetFontHinting(f.font, TTF_HINTING_LIGHT);
    f.size = pixelSize;
  }
  // Each change flushes the face's glyph cache, so only a change is made.
  if (f.size != pixelSize) {
    if (TTF_SetFontSize(f.font, pixelSize) != 0) {
      Log::Error("text: the game font does not take size " + std::to_string(pixelSize) + ": " + TTF_GetError());
      f.size = 0;
      return nullptr;
    }
    f.size = pixelSize;
  }
  auto usable = f.usable.find(pixelSize);
  if (usable == f.usable.end()) {
    // A damaged font can declare lines thousands of pixels high (or of negative height): every
    // label would then be a huge surface. Such a font draws nothing at that size.
    const int height = TTF_FontHeight(f.font);
    const bool sane = height > 0 && height <= kMaxLineHeightFactor * pixelSize && TTF_FontAscent(f.font) >= 0 &&
                      TTF_FontDescent(f.font) <= 0;
    if (!sane)
      Log::Error("text: the game font declares lines " + std::to_string(height) + " pixels high at size " +
                 std::to_string(pixelSize) + "; it is not used");
    usable = f.usable.emplace(pixelSize, sane).first;
  }
  if (!usable->second) return nullptr;
  const int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  if (f.style != style) TTF_SetFontStyle(f.font, f.style = style);
  if (f.outline != outline) TTF_SetFontOutline(f.font, f.outline = outline);
  return f.font;
}

}  // namespace platform
