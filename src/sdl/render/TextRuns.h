#pragma once
// Which face draws which part of a line: the Latin face for Latin text, the CJK face for CJK
// text. Punctuation shared by both scripts (’ “ ” … — · and the ASCII marks) takes the face of
// the words around it, so an English apostrophe or ellipsis is not drawn full width. Full-width
// punctuation inside Latin text ("。" after an English sentence) is drawn as its Latin form; the
// text itself keeps its characters.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FontFace { Latin, Cjk };

struct TextRun {
  FontFace face;
  std::string text;  // UTF-8, as drawn
};

struct DecodedChar {
  std::string_view bytes;
  char32_t code;
};
// UTF-8 to code points; a cut or invalid sequence counts as single bytes.
std::vector<DecodedChar> DecodeUtf8(std::string_view text);
// Ideographs, kana, hangul, CJK punctuation and full-width forms.
bool IsCjk(char32_t c);

// The runs of one line, in order; neighbouring runs have different faces.
std::vector<TextRun> SplitRuns(std::string_view line);

}  // namespace platform
