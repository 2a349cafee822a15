// The board screen's small texts take their sizes from one table: large text makes every one of
// them a step larger at once, on the board as it stands and on pieces dealt afterwards.
#include "game/HudText.h"
#include "game/support/GameFixture.h"

namespace {

using gametest::GameScene;
using HudTextTest = GameScene;

TEST_F(HudTextTest, LargeTextMakesEveryHudTextAStepLargerAndBackAgain) {
  Start(game::GameDiff_QX03::Diff02);
  std::vector<game::HudText*> texts;
  board()->gameObject()->GetComponentsInChildren(texts, true);
  ASSERT_GE(texts.size(), 10u);  // captions, badges, remarks, the hint's count and tip
  const auto sizes = [&] {
    std::vector<int> out;
    for (game::HudText* t : texts) out.push_back(t->gameObject()->GetComponent<platform::Label>()->fontSize);
    return out;
  };
  const std::vector<int> normal = sizes();
  for (size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(normal[i], game::HudText::SizeOf(texts[i]->role, false).size) << texts[i]->gameObject()->Path();

  game::HudText::SetLargeText(true);
  Frames(1);
  const std::vector<int> large = sizes();
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i]->gameObject()->activeInHierarchy()) {
      EXPECT_GT(large[i], normal[i]) << texts[i]->gameObject()->Path();
    }
  // A hidden one takes the size when it shows, before it is drawn.
  const platform::Label* remark = slot(0)->dialogTxt.get();
  slot(0)->dialogObj->SetActive(true);
  Frames(1);
  EXPECT_EQ(remark->fontSize, game::HudText::SizeOf(game::HudRole::Remark, true).size);
  slot(0)->dialogObj->SetActive(false);
  // A new deal's pieces come from the template and follow the choice too.
  ASSERT_TRUE(Press("Restart"));
  ASSERT_TRUE(Press("MsgEnter"));
  Settle();
  Frames(1);
  const platform::Label* badge = item(0)->stepTxt.get();
  EXPECT_EQ(badge->fontSize, game::HudText::SizeOf(game::HudRole::Badge, true).size);

  game::HudText::SetLargeText(false);
  Frames(1);
  EXPECT_EQ(badge->fontSize, game::HudText::SizeOf(game::HudRole::Badge, false).size);
}

}  // namespace
