// `--lang en`, `zh-Hant` and `zh-Hans`: which screens come up in English and which in Chinese.
#include "ScreensFixture.h"
#include "game/screens/QX03HelpPanel.h"
#include "game/screens/QX03ResultPanel.h"
#include "game/screens/QX03StartPanel.h"

namespace {

// Runs one test body once per language tag, with the expected language held beside the tag. The
// fixture puts the tag in place before the scene launches, and the test then walks through the
// start, help and result screens, checking that exactly one of each pair of images is switched on.
struct Case {
  const char* lang;
  bool chinese;
};

class Language : public screenstest::ScreensTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    // Has to come before the base SetUp, which launches the game with whatever lang holds by then.
    lang = GetParam().lang;
    ScreensTest::SetUp();
  }
  // Reads the object's own flag, whatever the state of its parents.
  static bool Shown(const platform::Ref<platform::Image>& image) { return image->gameObject()->activeSelf(); }
};

TEST_P(Language, StartHelpAndResultScreensSpeakTheDevicesLanguage) {
  const bool zh = GetParam().chinese;
  const auto* start = hub()->startPanel.get();
  EXPECT_EQ(Shown(start->titleCh), zh);
  EXPECT_EQ(Shown(start->titleEn), !zh);
  EXPECT_EQ(start->sLabel->text, zh ? "开始游戏" : "Start");

  Run("press Help\nframes 1");
  const auto* help = hub()->helpPanel.get();
  EXPECT_EQ(Shown(help->chImg), zh);
  EXPECT_EQ(Shown(help->enImg), !zh);
  EXPECT_EQ(help->msgTxt->text, zh ? screens::QX03HelpPanel::kRulesZh : screens::QX03HelpPanel::kRulesEn);
  Run("press HelpClose\nframes 1");

  // A game with no points at all still reads "+ 0".
  hub()->OnGameOver(false);
  Run("frames 1");
  const auto* result = hub()->resultPanel.get();
  EXPECT_EQ(Shown(result->titleCh), zh);
  EXPECT_EQ(Shown(result->titleEn), !zh);
  EXPECT_EQ(State()["result"]["scoreText"], "+ 0");
}

INSTANTIATE_TEST_SUITE_P(Tags, Language,
                         ::testing::Values(Case{"en", false}, Case{"zh-Hant", false}, Case{"zh-Hans", true},
                                           Case{"zh", true}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "zh-Hans" becomes "zh_Hans".
                           std::string name = info.param.lang;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
