#pragma once
// The game font at every size labels ask for. The font file comes from the archive that holds
// fonts/GameFont.otf (the `font` archive), found among the open archives on first use, unless a
// font was given directly.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

class FontLibrary {
 public:
  static FontLibrary& Get();
  static constexpr const char* kGameFont = "GameFont";

  // Uses these font bytes (face `faceIndex` of a collection) from now on.
  void SetFont(std::shared_ptr<const std::vector<std::uint8_t>> bytes, int faceIndex = 0);
  // The font at a pixel size; null when there is no font (logged once).
  TTF_Font* Font(int pixelSize, bool bold, int outline);
  bool HasFont();
  // Closes every opened size and forgets the font.
  void Clear();

 private:
  FontLibrary() = default;
  ~FontLibrary();
  bool FindGameFont();
  std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
  int faceIndex_ = 0;
  bool reportedMissing_ = false;
  std::map<std::tuple<int, bool, int>, TTF_Font*> sizes_;
};

}  // namespace platform
