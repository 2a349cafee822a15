// Line breaking: spaces, CJK characters, punctuation that stays with its word, long words.
#include <gtest/gtest.h>

#include "sdl/render/TextLayout.h"

using platform::BreakLines;

namespace {
// Every character (code point) is one pixel wide.
int CodePoints(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}
}  // namespace

TEST(RenderTextLayoutTest, LinesBreakAtSpacesBetweenCjkCharactersAndNotBeforeClosingMarks) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* text;
    int width;
    Lines expected;
    bool cut = false;  // a word had to be cut between its characters
  } cases[] = {
      {"ab cd", 3, {"ab", "cd"}},
      {"ab cd", 5, {"ab cd"}},
      {"烤串好吃", 2, {"烤串", "好吃"}},
      {"你好，世界", 2, {"你", "好，", "世界"}},  // the comma stays with its character
      {"“好”吃", 3, {"“好”", "吃"}},              // so do quotes around a character
      {"Skewers 烤串", 8, {"Skewers", "烤串"}},
      {"烤串Skewers", 8, {"烤串", "Skewers"}},            // a break where the scripts meet
      {"abcdefgh", 3, {"abc", "def", "gh"}, true},        // a word longer than a line is cut
      {"Hard(Endless)", 8, {"Hard(End", "less)"}, true},  // brackets do not open a break
      {"a\nb c", 0, {"a", "b c"}},                        // without a width only newlines break
      {"a\n\nb", 5, {"a", "", "b"}},
      {"", 5, {""}},
  };
  for (const auto& c : cases) {
    bool cut = !c.cut;
    EXPECT_EQ(BreakLines(c.text, c.width, CodePoints, &cut), c.expected) << c.text << " / " << c.width;
    EXPECT_EQ(cut, c.cut) << c.text << " / " << c.width;
  }
}
