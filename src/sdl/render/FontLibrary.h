#pragma once
// The game's two faces at every size labels ask for: the CJK face (fonts/GameFont.otf) and the
// Latin face (fonts/GameFontLatin.ttf), both from the `font` archive, found among the open
// archives on first use, unless a font was given directly. Without a Latin face the CJK face
// draws everything (logged once).
//
// Each file is opened once: one SDL_ttf font (one FreeType face and glyph cache) per file, set
// to the size, style and outline asked for (TTF_SetFontSize). A font handed out keeps that
// setting until the next call for the same face, so a caller measures or draws with it before
// asking for the face at another setting.
#include <cstdint>
#include <map>
#include <memory>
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
  // A face set to a pixel size, style and outline; null when there is no font, or the font is
  // unusable at that size (logged once).
  TTF_Font* Font(FontFace face, int pixelSize, bool bold, int outline);
  bool HasFont();
  // Closes the opened faces and forgets the font.
  void Clear();

 private:
  FontLibrary() = default;
  ~FontLibrary();
  bool FindGameFont();
  void CloseFaces();
  struct OpenFace {
    TTF_Font* font = nullptr;
    bool failed = false;  // the file does not open (logged)
    int size = 0, style = -1, outline = -1;
    std::map<int, bool> usable;  // per pixel size: the line metrics are sane
  };
  // The face's font set to a size, style and outline; null when it cannot be.
  TTF_Font* SetUp(FontFace face, int pixelSize, bool bold, int outline);
  std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
  std::shared_ptr<const std::vector<std::uint8_t>> latinBytes_;
  int faceIndex_ = 0;
  bool reportedMissing_ = false;
  bool reportedNoLatin_ = false;
  OpenFace faces_[2];  // Latin, CJK
};

}  // namespace platform
