// Text as the game draws it: which face draws which part of a line, lines that break the same at
// every window size, and labels that shrink to fit their rect, measured with the game's own fonts.
#include <gtest/gtest.h>

#include "sdl/render/FontLibrary.h"
#include "sdl/render/LabelLayout.h"
#include "sdl/render/Offscreen.h"
#include "sdl/render/TextRuns.h"
#include "support/GameFonts.h"
#include "support/SdlTestSupport.h"

using namespace platform;

namespace {

TEST(TextRuns, LatinWordsTakeTheLatinFaceWithTheirMarksAndCjkTheCjkFace) {
  using Runs = std::vector<std::pair<FontFace, std::string>>;
  constexpr FontFace L = FontFace::Latin, C = FontFace::Cjk;
  const std::pair<const char*, Runs> cases[] = {
      {"didn’t", {{L, "didn’t"}}},  // an English apostrophe stays proportional
      {"Wait……", {{L, "Wait……"}}},  // on the baseline, not centred
      {"好吃……", {{C, "好吃……"}}},
      {"烤串 Hi", {{C, "烤串 "}, {L, "Hi"}}},
      {"“好”", {{C, "“好”"}}},                               // marks before the first word take its face
      {"leaves。Next time！", {{L, "leaves. Next time!"}}},  // full-width marks drawn in their Latin form
      {"得分:100", {{C, "得分:100"}}},
      {"225", {{L, "225"}}},
  };
  for (const auto& [line, expected] : cases) {
    Runs runs;
    for (const TextRun& run : SplitRuns(line)) runs.emplace_back(run.face, run.text);
    EXPECT_EQ(runs, expected) << line;
  }
}

class LabelText : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testing_support::UseGameFonts();
    canvas_ = app_tests::PixelCanvas(1080, 1920);
  }
  void TearDown() override {
    FontLibrary::Get().Clear();
    WorldTest::TearDown();
  }
  Label* MakeLabel(const std::string& text, float w, float h, int size) {
    auto* label = app_tests::Box(canvas_, 0, 0, w, h)->AddComponent<Label>();
    label->text = text;
    label->fontSize = size;
    return label;
  }
  SceneObject* canvas_ = nullptr;
};

// The same frame wraps the same at a small window, the reference and a big one; every line
// stays inside the frame at each of them.
TEST_F(LabelText, LinesBreakTheSameAtEveryWindowSize) {
  auto offscreen = OffscreenRenderer::Create(64, 64);
  ASSERT_TRUE(offscreen);
  TextTextures texts(offscreen->ui().sdl());
  const Label* labels[] = {
      MakeLabel("Press the arrow to move the ingredient up one row, it costs a step too.", 430, 300, 40),
      MakeLabel("点击箭头可以让食材向上移动一格，同样会消耗一步。", 430, 300, 40),
  };
  for (const Label* label : labels) {
    const TextImage* reference = texts.Get(*label, 1.0f);
    ASSERT_TRUE(reference);
    EXPECT_GT(reference->lines, 1) << label->text;
    for (float pixelsPerUnit : {0.5f, 0.37f, 1.6f}) {
      const TextImage* image = texts.Get(*label, pixelsPerUnit);
      ASSERT_TRUE(image);
      EXPECT_EQ(image->lines, reference->lines) << label->text << " at " << pixelsPerUnit;
      EXPECT_LE(image->width / pixelsPerUnit, 430 + 4) << label->text << " at " << pixelsPerUnit;
    }
  }
}

TEST_F(LabelText, ALabelWithASmallestSizeShrinksUntilItsLinesFit) {
  const std::string text = "The process of waiting is to enjoy the process of making delicious food.";
  Label* fixed = MakeLabel(text, 300, 100, 30);
  const LabelLayout overflowing = LayOutLabel(*fixed);
  EXPECT_FALSE(overflowing.fits);
  EXPECT_EQ(overflowing.fontSize, 30);

  fixed->minFontSize = 16;
  const LabelLayout fitted = LayOutLabel(*fixed);
  EXPECT_TRUE(fitted.fits);
  EXPECT_LT(fitted.fontSize, 30);
  EXPECT_LE(fitted.height, 100.5f);
  fixed->gameObject()->sizeDelta = {300, 400};  // room enough: the full size again
  EXPECT_EQ(LayOutLabel(*fixed).fontSize, 30);
}

}  // namespace

namespace {
// A word too wide for its line shrinks whole rather than break inside itself, and the driver's
// size of the label is the size it is drawn at; without a smallest size it is cut as before.
TEST_F(LabelText, AWordTooWideForItsLineShrinksRatherThanBreakInsideIt) {
  Label* entry = MakeLabel("Advance(Endless)", 400, 140, 60);
  entry->bold = true;
  const LabelLayout cut = LayOutLabel(*entry);
  EXPECT_EQ(cut.lines.size(), 2u) << "two lines fit the height, so only the cut word is wrong";
  EXPECT_FALSE(cut.fits);

  entry->minFontSize = 40;
  const LabelLayout whole = LayOutLabel(*entry);
  EXPECT_TRUE(whole.fits);
  ASSERT_EQ(whole.lines.size(), 1u);
  EXPECT_EQ(whole.lines[0], "Advance(Endless)");
  InstallLabelFit();
  EXPECT_EQ(DrawnFontSize(*entry), whole.fontSize);
  SetLabelFit(nullptr);
  EXPECT_EQ(DrawnFontSize(*entry), 60);
}
}  // namespace
