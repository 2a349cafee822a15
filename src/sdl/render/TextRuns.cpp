#include "sdl/render/TextRuns.h"

#include <optional>

namespace platform {
namespace {

enum class Kind { Latin, Cjk, Neutral };

bool IsCjkPunctuation(char32_t c) { return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF65); }

Kind KindOf(char32_t c) {
  if (IsCjk(c)) return IsCjkPunctuation(c) ? Kind::Neutral : Kind::Cjk;
  const bool asciiLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  const bool latinLetter = c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
  return asciiLetter || latinLetter ? Kind::Latin : Kind::Neutral;
}

// The Latin form of a full-width mark, or nothing when the character has none.
std::optional<std::string> LatinForm(char32_t c) {
  if (c >= 0xFF01 && c <= 0xFF5E) return std::string(1, static_cast<char>(c - 0xFEE0));
  switch (c) {
    case U'\u3000': return " ";
    case U'。': return ".";
    case U'、': return ",";
    case U'「':
    case U'」':
    case U'《':
    case U'》':
    case U'『':
    case U'』': return "\"";
    default: return std::nullopt;
  }
}

void Append(std::vector<TextRun>& runs, FontFace face, std::string_view text) {
  if (!runs.empty() && runs.back().face == face)
    runs.back().text += text;
  else
    runs.push_back({face, std::string(text)});
}

}  // namespace

std::vector<DecodedChar> DecodeUtf8(std::string_view text) {
  std::vector<DecodedChar> chars;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) n = 1;  // a cut sequence counts as single bytes
    char32_t code = n == 1 ? lead : lead & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    chars.push_back({text.substr(i, n), code});
    i += n;
  }
  return chars;
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, punctuation, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x2FFFF);  // extension ideographs
}

std::vector<TextRun> SplitRuns(std::string_view line) {
  const std::vector<DecodedChar> chars = DecodeUtf8(line);
  // The face of every character: its own script, or for shared marks the script of the nearest
  // word before it (after it at the start of a line); Latin when the line has no words.
  std::vector<Kind> kinds(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) kinds[i] = KindOf(chars[i].code);
  std::vector<FontFace> faces(chars.size(), FontFace::Latin);
  std::optional<FontFace> context;
  for (size_t i = 0; i < chars.size(); ++i)
    if (kinds[i] != Kind::Neutral) {
      context = kinds[i] == Kind::Cjk ? FontFace::Cjk : FontFace::Latin;
      break;
    }
  for (size_t i = 0; i < chars.size(); ++i) {
    if (kinds[i] != Kind::Neutral) context = kinds[i] == Kind::Cjk ? FontFace::Cjk : FontFace::Latin;
    faces[i] = context.value_or(FontFace::Latin);
  }

  std::vector<TextRun> runs;
  for (size_t i = 0; i < chars.size(); ++i) {
    if (faces[i] == FontFace::Latin && IsCjk(chars[i].code)) {
      if (auto latin = LatinForm(chars[i].code)) {
        // A sentence mark followed at once by a word gets the space Latin text puts after it.
        const bool wordFollows = i + 1 < chars.size() && kinds[i + 1] == Kind::Latin;
        Append(runs, FontFace::Latin, *latin + (wordFollows && *latin != " " && *latin != "\"" ? " " : ""));
        continue;
      }
      Append(runs, FontFace::Cjk, chars[i].bytes);  // a CJK mark with no Latin form keeps its face
      continue;
    }
    Append(runs, faces[i], chars[i].bytes);
  }
  return runs;
}

}  // namespace platform
