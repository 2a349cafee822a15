// What the board shows a player beyond the rules: what a skewer earned rising from the served
// customer, the patience bar's colour by mood band, the Next button and arrows dimmed while
// input is held, and customers popping in and fading away.
#include "game/support/GameFixture.h"
#include "platform/ui/Button.h"

namespace {

using game::GameDiff_QX03;
using Feedback = gametest::GameScene;

// The first skewer of an Easy game: (40 + 5) × 5 = 225 (the customer's patience is 21).
TEST_F(Feedback, AScoredSkewerShowsItsPointsAndMultiplierRisingFromTheCustomer) {
  hub()->OnStartGame(GameDiff_QX03::Diff01);
  Settle();
  game::ScorePopup* popup = slot(0)->scorePopup.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
  for (int press = 0; press < 4; ++press) {
    ASSERT_TRUE(Press("Next"));
    if (press < 3) Settle();
  }
  ASSERT_EQ(hub()->score, 225);
  ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
  EXPECT_EQ(popup->pointsTxt->text, "+225");
  EXPECT_EQ(popup->multiplierTxt->text, "×5");
  const float start = popup->gameObject()->position().y;
  // From the customer's place (over the slot, not the board).
  EXPECT_NEAR(popup->gameObject()->position().x, slot(0)->gameObject()->position().x, 1);
  EXPECT_NEAR(start, slot(0)->gameObject()->position().y, slot(0)->gameObject()->sizeDelta.y / 2);
  Frames(static_cast<int>(game::ScorePopup::kSeconds * 60 / 2));
  EXPECT_GT(popup->gameObject()->position().y, start + game::ScorePopup::kRise / 2);
  Frames(static_cast<int>(game::ScorePopup::kSeconds * 60 / 2) + 2);
  EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
}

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

// A new customer's face pops in; a leaving one rises and fades while the slot is free at once.
TEST_F(Feedback, CustomersArriveAndLeaveWithAShortMotion) {
  Start(GameDiff_QX03::Diff02);
  game::QX03PlayerItem* s = slot(0);
  platform::SceneObject* face = s->headImg->gameObject();
  s->CLearAll();
  s->SetData(std::make_shared<game::QX03PlayerData>());
  Frames(2);
  EXPECT_LT(face->localScale.x, 0.9f);  // popping in
  Frames(static_cast<int>(game::QX03PlayerItem::kArriveSeconds * 60) + 2);
  EXPECT_FLOAT_EQ(face->localScale.x, 1);

  s->headImg->sprite = std::make_shared<platform::Sprite>();  // a face on show (no atlas in the tests)
  s->CLearAll();
  EXPECT_TRUE(s->isNull());
  platform::SceneObject* ghost = s->leavingImg->gameObject();
  ASSERT_TRUE(ghost->activeInHierarchy());
  const float from = ghost->localPosition().y;
  Frames(static_cast<int>(game::QX03PlayerItem::kLeaveSeconds * 60 / 2));
  EXPECT_GT(ghost->localPosition().y, from);
  EXPECT_LT(s->leavingImg->color.a, 1);
  Frames(static_cast<int>(game::QX03PlayerItem::kLeaveSeconds * 60 / 2) + 2);
  EXPECT_FALSE(ghost->activeInHierarchy());
}

}  // namespace
