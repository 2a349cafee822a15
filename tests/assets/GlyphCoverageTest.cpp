// The cut-down font holds every character that any text of the game can show.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <set>

#include "PackageFiles.h"

namespace {

// Gathers the characters the game may show by running the collector script, turns its UTF-8 output
// into a set of code points, and asks SDL_ttf whether the packaged font provides them. The fixture
// loads the font from its archive anew for each test. One test looks for needed characters the
// font lacks, another for unneeded ones it still holds, and the last checks the collector against
// fixture sources. Lead bytes here fix the length and mask: E4 B8 AD has length 3 and mask 0x0F,
// giving 4, then 0x138, then 0x4E2D. A sequence cut off by the end of the text stops there.
std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}

std::string EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
  return out;
}

// The characters the glyph collector finds under `srcDir` (a path inside the source tree).
std::set<char32_t> CollectedGlyphs(const std::string& srcDir, bool withExtra) {
  const auto root = assets_test::SourceDir();
  // The command goes through a shell, so the single quotes keep paths with spaces in one piece.
  std::string command = std::string(SKEWERS_PYTHON) + " '" + (root / "tools/collect_glyphs.py").string() + "' --src '" +
                        (root / srcDir).string() + "'";
  if (withExtra) command += " --extra '" + (root / "assets/glyphs/extra.txt").string() + "'";
  const auto output = assets_test::RunCommand(command);
  // ASSERT_TRUE needs a void function, so a failed command is recorded here and the caller goes on
  // with an empty set.
  EXPECT_TRUE(output.has_value()) << command;
  std::set<char32_t> glyphs;
  for (char32_t c : DecodeUtf8(output.value_or(""))) {
    // Line breaks in the script's output are not characters the font has to draw.
    if (c != '\n') glyphs.insert(c);
  }
  return glyphs;
}

class GameFont : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    assets_test::Archive archive("font");
    ASSERT_TRUE(archive.IsOpen()) << archive.Error();
    bytes_ = archive.Read("fonts/GameFont.otf").value_or("");
    // The 1 hands the stream to SDL_ttf to close, but the bytes stay owned by bytes_.
    font_ = TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), int(bytes_.size())), 1, 32);
    ASSERT_NE(font_, nullptr) << TTF_GetError();
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, when font_ can still be null. The font
    // must be closed before TTF_Quit.
    if (font_ != nullptr) TTF_CloseFont(font_);
    TTF_Quit();
  }
  bool Provides(char32_t c) const { return TTF_GlyphIsProvided32(font_, Uint32(c)) != 0; }

  std::string bytes_;  // SDL_ttf reads the font from this buffer while it is open
  TTF_Font* font_ = nullptr;
};

TEST_F(GameFont, HoldsEveryCharacterOfTheGameText) {
  std::set<char32_t> needed = CollectedGlyphs("src", true);
  // Printable ASCII, space to tilde, is required even where the collector finds none of it.
  for (char32_t c = 0x20; c < 0x7F; ++c) needed.insert(c);
  std::string missing;
  for (char32_t c : needed) {
    if (!Provides(c)) missing += EncodeUtf8(c);
  }
  EXPECT_EQ(missing, "") << "characters used by the game's text but not in the font";
  EXPECT_STREQ(TTF_FontFaceFamilyName(font_), "Noto Sans CJK SC");
}

TEST_F(GameFont, IsCutDownToThoseCharacters) {
  const std::set<char32_t> needed = CollectedGlyphs("src", true);
  int unused = 0;
  int provided = 0;
  for (char32_t c = 0x4E00; c < 0x4E00 + 2000; ++c) {  // a stretch of common CJK characters
    if (needed.count(c)) continue;
    ++unused;
    if (Provides(c)) ++provided;
  }
  // Without this, a stretch in which every character is needed would pass with nothing tested.
  EXPECT_GT(unused, 0);
  EXPECT_EQ(provided, 0) << "the font holds characters no text needs";
}

TEST(GlyphCollector, TakesStringLiteralsOnlyAndEveryFormOfThem) {
  std::set<char32_t> ideographs;
  for (char32_t c : CollectedGlyphs("tests/assets/fixtures/src", false)) {
    // Keeps the range 4E00 to 9FFF, so other characters in the fixture literals do not affect the
    // comparison.
    if (c >= 0x4E00 && c <= 0x9FFF) ideographs.insert(c);
  }
  const std::u32string expected = DecodeUtf8("普通文本原始字符串仍在转义引号后中宽末");
  EXPECT_EQ(ideographs, std::set<char32_t>(expected.begin(), expected.end()));
}

}  // namespace
