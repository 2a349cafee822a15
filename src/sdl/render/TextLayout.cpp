/*
 * Wraps text by greedy packing: each paragraph between newlines is decoded into characters and
 * grouped into unbreakable pieces, which fill a line until the next piece no longer fits. Spaces
 * stay in a line while it is built and are trimmed when it is measured or stored, so a trailing
 * space never pushes a word down.
 */
#include "sdl/render/TextLayout.h"

#include <string_view>
#include <utility>

#include "sdl/render/TextRuns.h"

namespace platform {
namespace {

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
  // Tested first because it overrides both rules below: no break falls before a full stop even
  // when a space or an ideograph precedes it.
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
std::vector<std::string> Pieces(const std::vector<DecodedChar>& glyphs) {
  std::vector<std::string> pieces;
  std::string piece;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    piece += glyphs[i].bytes;
    if (i + 1 == glyphs.size() || MayBreakBetween(glyphs[i].code, glyphs[i + 1].code))
      pieces.push_back(std::exchange(piece, {}));
  }
  return pieces;
}

void BreakParagraph(const std::string& paragraph, int maxWidth, const MeasureText& measure,
                    std::vector<std::string>& lines, bool& cutWord) {
  std::string line;
  auto fits = [&](const std::string& s) { return measure(Trimmed(s)) <= maxWidth; };
  for (const std::string& piece : Pieces(DecodeUtf8(paragraph))) {
    if (fits(line + piece)) {
      line += piece;
      continue;
    }
    if (!Trimmed(line).empty()) lines.push_back(Trimmed(line));
    line.clear();
    // A piece wider than a whole line is cut between its characters.
    for (const DecodedChar& g : DecodeUtf8(piece)) {
      // A line takes at least one character even when that alone exceeds maxWidth, so a narrow
      // limit still makes progress. At 10 pixels a character and a limit of 100, a 25-character
      // word stores two full lines and leaves 5 characters for the next piece to join.
      if (!line.empty() && !fits(line + std::string(g.bytes))) {
        lines.push_back(Trimmed(std::exchange(line, {})));
        cutWord = true;
      }
      line += g.bytes;
    }
  }
  // Runs even when nothing is left, so an empty paragraph still gives one empty line.
  lines.push_back(Trimmed(line));
}

}  // namespace

std::vector<std::string> BreakLines(const std::string& text, int maxWidth, const MeasureText& measure, bool* cutWord) {
  std::vector<std::string> lines;
  bool cut = false;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (maxWidth <= 0)
      lines.push_back(paragraph);
    else
      BreakParagraph(paragraph, maxWidth, measure, lines, cut);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (cutWord) *cutWord = cut;
  return lines;
}

}  // namespace platform
