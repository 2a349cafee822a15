// Every remark of the table, in both languages, fits the speech bubble of a customer slot as
// the game draws it (its own fonts), at a readable size.
#include "game/HudText.h"
#include "game/QX03NPCManager.h"
#include "game/support/GameFixture.h"
#include "sdl/render/LabelLayout.h"
#include "support/GameFonts.h"

namespace {

// Canvas units: the smallest remark text, 12 pixels on the smallest phones.
const int kReadableSize = game::HudText::SizeOf(game::HudRole::Remark, false).smallest;

class RemarkBubble : public gametest::GameScene {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    testing_support::UseGameFonts();
  }
  void TearDown() override {
    platform::FontLibrary::Get().Clear();
    GameScene::TearDown();
  }
};

TEST_F(RemarkBubble, EveryRemarkInBothLanguagesFitsItsBubble) {
  platform::Label* bubble = slot(0)->dialogTxt.get();
  ASSERT_NE(bubble, nullptr);
  const auto* remarks = game::QX03NPCManager::Instance();
  int walked = 0;
  for (const auto* table : {&remarks->dataAry, &remarks->dataAry_EN})
    for (const auto& [face, moods] : *table)
      for (const auto& [mood, texts] : moods)
        for (const auto& [index, text] : *texts) {
          bubble->text = text;
          const platform::LabelLayout layout = platform::LayOutLabel(*bubble);
          EXPECT_TRUE(layout.fits) << text << " (" << layout.lines.size() << " lines at " << layout.fontSize << ")";
          EXPECT_GE(layout.fontSize, kReadableSize) << text;
          ++walked;
        }
  EXPECT_GT(walked, 40);
}

}  // namespace
