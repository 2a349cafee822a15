/*
 * Splits label text into lines that fit a width, using a measuring function supplied by the
 * caller. BreakLines cuts at newlines and hands on each paragraph, which is decoded from UTF-8,
 * grouped into pieces that should stay whole, and filled into lines piece by piece. Widths are
 * measured on the whole candidate line, not summed from its parts.
 */
#include "platform/render/TextLayout.h"

#include <string_view>
#include <utility>

namespace platform {
namespace {

struct Glyph {
  std::string_view bytes;
  char32_t code;
};

std::vector<Glyph> Decode(std::string_view text) {
  std::vector<Glyph> glyphs;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) n = 1;  // a cut sequence counts as single bytes
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E4
    // B8 AD gives 0x4, then 0x138, then 0x4E2D.
    char32_t code = n == 1 ? lead : lead & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    glyphs.push_back({text.substr(i, n), code});
    i += n;
  }
  return glyphs;
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||   // radicals, punctuation, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||   // hangul
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
         (c >= 0x20000 && c <= 0x2FFFF);   // extension ideographs
}

bool IsClosing(char32_t c) {
  static constexpr std::u32string_view closing = U"，。！？、；：）》」』】〉”’…—·,.!?;:)]}%";
  return closing.find(c) != std::u32string_view::npos;
}

bool IsOpening(char32_t c) {
  static constexpr std::u32string_view opening = U"（《「『【〈“‘([{";
  return opening.find(c) != std::u32string_view::npos;
}

// True when a line may break between `before` and `after`.
bool MayBreakBetween(char32_t before, char32_t after) {
  // Tested before spaces and CJK, so a closing mark is not split off even after a space.
  if (IsClosing(after) || IsOpening(before)) return false;
  if (before == U' ') return true;
  return IsCjk(before) || IsCjk(after);
}

std::string Trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Splits one paragraph into pieces that must stay together.
std::vector<std::string> Pieces(const std::vector<Glyph>& glyphs) {
  std::vector<std::string> pieces;
  std::string piece;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    piece += glyphs[i].bytes;
    // "Hi, you 中文。" becomes "Hi, ", "you ", "中" and "文。"; a space stays with the piece before it.
    if (i + 1 == glyphs.size() || MayBreakBetween(glyphs[i].code, glyphs[i + 1].code)) pieces.push_back(std::exchange(piece, {}));
  }
  return pieces;
}

void BreakParagraph(const std::string& paragraph, int maxWidth, const MeasureText& measure, std::vector<std::string>& lines) {
  std::string line;
  // Outer spaces are not counted, so the space after a word does not push that word to the next
  // line.
  auto fits = [&](const std::string& s) { return measure(Trimmed(s)) <= maxWidth; };
  for (const std::string& piece : Pieces(Decode(paragraph))) {
    if (fits(line + piece)) {
      line += piece;
      continue;
    }
    if (!Trimmed(line).empty()) lines.push_back(Trimmed(line));
    line.clear();
    // A piece wider than a whole line is cut between its characters.
    for (const Glyph& g : Decode(piece)) {
      // The test for an empty line lets a character wider than maxWidth stand alone. With room for
      // 5 equal characters, "ab cdefghi" gives "ab", "cdefg" and "hi".
      if (!line.empty() && !fits(line + std::string(g.bytes))) lines.push_back(Trimmed(std::exchange(line, {})));
      line += g.bytes;
    }
  }
  // Pushed even when empty, so a blank paragraph keeps its line.
  lines.push_back(Trimmed(line));
}

}  // namespace

std::vector<std::string> BreakLines(const std::string& text, int maxWidth, const MeasureText& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (maxWidth <= 0)
      lines.push_back(paragraph);
    else
      BreakParagraph(paragraph, maxWidth, measure, lines);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace platform
