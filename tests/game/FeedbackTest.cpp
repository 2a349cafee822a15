// What the board shows a player beyond the rules: the patience bar's colour by mood band, and
// the Next button and arrows dimmed while input is held.
#include "game/support/GameFixture.h"
#include "platform/ui/Button.h"

namespace {

using game::GameDiff_QX03;
using Feedback = gametest::GameScene;

TEST_F(Feedback, PatienceBarTakesTheColourOfItsMoodBand) {
  Start(GameDiff_QX03::Diff02);
  game::QX03PlayerItem* s = slot(0);
  auto colourAt = [&](int hp) {
    s->data->nowHp = hp + 1;
    s->UpdateState(-1);
    return s->hpBar->color;
  };
  auto same = [](platform::Color a, platform::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  // Both ends of each band, ×5 (25–21) down to ×1 (5–1).
  const int bands[][2] = {{25, 21}, {20, 16}, {15, 11}, {10, 6}, {5, 1}};
  std::vector<platform::Color> seen;
  for (auto [top, bottom] : bands) {
    const platform::Color c = colourAt(top);
    EXPECT_TRUE(same(c, colourAt(bottom))) << "patience " << top << " and " << bottom;
    for (const auto& other : seen) EXPECT_FALSE(same(c, other)) << "patience " << top;
    seen.push_back(c);
  }
  EXPECT_GT(seen.front().g, seen.front().r);  // happy: green
  EXPECT_GT(seen.back().r, seen.back().g);    // about to leave: red
}

TEST_F(Feedback, NextAndArrowsLookDimmedWhileInputIsHeld) {
  Start(GameDiff_QX03::Diff03);
  Frames(1);  // the dimmer sees the count back at 0
  auto graphicOf = [](const char* id) { return platform::EventSystem::Get().FindButton(id)->targetGraphic.get(); };
  const platform::Color idle = graphicOf("Next")->color;
  ASSERT_TRUE(Press("Arrow0"));  // the nudge holds input while the piece moves
  ASSERT_GT(hub()->moveItemNum, 0);
  for (const char* id : {"Next", "Arrow0", "Arrow2"}) {
    EXPECT_LT(graphicOf(id)->color.r, idle.r) << id;
    EXPECT_TRUE(platform::EventSystem::Get().FindButton(id)->interactable) << id;  // a press still clicks
  }
  Settle();
  Frames(1);
  for (const char* id : {"Next", "Arrow0", "Arrow2"}) EXPECT_FLOAT_EQ(graphicOf(id)->color.r, idle.r) << id;
}

}  // namespace
