#pragma once
// The game's two faces at every size labels ask for: the CJK face (fonts/GameFont.otf) and the
// Latin face (fonts/GameFontLatin.ttf), both from the `font` archive, found among the open
// archives on first use, unless a font was given directly. Without a Latin face the CJK face
// draws everything (logged once).
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "sdl/render/TextRuns.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

class FontLibrary {
 public:
  static FontLibrary& Get();
  static constexpr const char* kGameFont = "GameFont";
  static constexpr const char* kLatinFont = "GameFontLatin";

  // Uses these font bytes (face `faceIndex` of a collection) as the CJK face from now on.
  void SetFont(std::shared_ptr<const std::vector<std::uint8_t>> bytes, int faceIndex = 0);
  // Uses these font bytes as the Latin face from now on.
  void SetLatinFont(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
  // A face at a pixel size; null when there is no font (logged once).
  TTF_Font* Font(FontFace face, int pixelSize, bool bold, int outline);
  bool HasFont();
  // Closes every opened size and forgets the font.
  void Clear();

 private:
  FontLibrary() = default;
  ~FontLibrary();
  bool FindGameFont();
  void CloseSizes();
  std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
  std::shared_ptr<const std::vector<std::uint8_t>> latinBytes_;
  int faceIndex_ = 0;
  bool reportedMissing_ = false;
  bool reportedNoLatin_ = false;
  std::map<std::tuple<FontFace, int, bool, int>, TTF_Font*> sizes_;
};

}  // namespace platform
