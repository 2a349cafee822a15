// Customers: moods, faces, the mark and the warning, calling the next one, angry departures,
// serving, and the end of a plain game.
#include "game/QX03NPCManager.h"
#include "game/support/GameFixture.h"
#include "services/QX03UseDataManager.h"

namespace {

using game::GameDiff_QX03;
using game::QX03PlayerData;
using Customer = gametest::GameScene;

// Both edges of each band are tried. The multiplier is the patience divided by five, rounded up,
// and mood and multiplier add up to 6: at 21 they are 1 and 5, at 20 they are 2 and 4.
TEST(PlayerData, MoodAndMultiplierFollowPatienceFivePointsAtATime) {
  struct Row {
    int hp, state, scale;
  };
  const Row rows[] = {{25, 1, 5}, {21, 1, 5}, {20, 2, 4}, {16, 2, 4}, {15, 3, 3}, {11, 3, 3},
                      {10, 4, 2}, {6, 4, 2},  {5, 5, 1},  {1, 5, 1},  {0, 6, 0}};
  QX03PlayerData data;
  data.Init(game::rules::Customer{7, 25, 2, false});
  EXPECT_EQ(data.id(), 7);
  EXPECT_EQ(data.maxHp(), 25);
  EXPECT_EQ(data.nowHp, 25);
  EXPECT_EQ(data.headIndex, 2);
  for (const Row& r : rows) {
    data.nowHp = r.hp;
    EXPECT_EQ(data.State(), r.state) << r.hp;
    EXPECT_EQ(data.hpScale(), r.scale) << r.hp;
  }
}

// The face picture's name joins the head index and the mood, so full patience must show the one
// ending in _1. The second slot stays empty at the start.
TEST_F(Customer, ANewServedCustomerArrivesDelightedWithTheBlinkingMark) {
  Start(GameDiff_QX03::Diff02);
  game::QX03PlayerItem* s = slot(0);
  ASSERT_TRUE(s->data);
  EXPECT_EQ(s->data->nowHp, 25);
  EXPECT_EQ(s->facePath, "Image/Faces/" + std::to_string(s->data->headIndex) + "_1");
  EXPECT_TRUE(s->isSelf);
  EXPECT_TRUE(s->nowImg->gameObject()->activeSelf());
  EXPECT_TRUE(s->nowTweener && s->nowTweener->IsActive());
  EXPECT_FALSE(s->hpTxt->gameObject()->activeSelf());
  EXPECT_TRUE(slot(1)->isNull());
}

TEST_F(Customer, MoodChangesEveryFiveStepsAndTheWarningReplacesTheMarkBelowFive) {
  Start(GameDiff_QX03::Diff02);
  game::QX03PlayerItem* s = slot(0);
  for (int i = 0; i < 5; ++i) s->UpdateState(-1);
  EXPECT_EQ(s->data->nowHp, 20);
  EXPECT_EQ(s->facePath, "Image/Faces/" + std::to_string(s->data->headIndex) + "_2");
  // Set directly to skip fifteen steps; the next one gives 4, the first value that brings the
  // warning. The face stays at _5 because patience 1 to 5 shares one mood.
  s->data->nowHp = 5;
  s->UpdateState(-1);
  EXPECT_TRUE(s->warningImg->gameObject()->activeSelf());
  EXPECT_TRUE(s->warningTweener && s->warningTweener->IsActive());
  EXPECT_FALSE(s->nowImg->gameObject()->activeSelf());
  EXPECT_EQ(s->facePath, "Image/Faces/" + std::to_string(s->data->headIndex) + "_5");
}

TEST_F(Customer, AnAngryCustomerRemarksForThreeSecondsLeavesAndTheNextIsServed) {
  Start(GameDiff_QX03::Diff02);
  // Seats a second customer in slot 1, who must take over when the first one leaves.
  board()->CreatePlayer(false);
  // Copied now because the slot loses its data when the customer goes, and the remark is looked up
  // by this face.
  const int face = slot(0)->data->headIndex;
  SetPatience(0, 1);
  ASSERT_TRUE(Press("Next"));
  ASSERT_TRUE(slot(0)->dialogObj->activeSelf());
  const std::string remark = slot(0)->dialogTxt->text;
  // Entry 6 matches the mood at patience 0, which the press has just brought about.
  const auto& angry = *game::QX03NPCManager::Instance()->dataAry_EN.at(face).at(6);
  EXPECT_TRUE(std::any_of(angry.begin(), angry.end(), [&](auto& t) { return t.second == remark; })) << remark;
  // The two waits straddle the three seconds: at 2.9 the customer is still there and input is
  // locked, at 3.1 the slot is free.
  Wait(2.9);
  EXPECT_FALSE(hub()->isClick());
  EXPECT_FALSE(slot(0)->isNull());
  Wait(0.2);
  EXPECT_TRUE(slot(0)->isNull());
  EXPECT_EQ(board()->playerNum, 1);
  EXPECT_EQ(board()->nowPlayerId, 1);
  EXPECT_TRUE(slot(1)->isSelf);
  EXPECT_TRUE(slot(1)->nowImg->gameObject()->activeSelf());
  Settle();
  EXPECT_EQ(hub()->moveItemNum, 0);
  for (auto& piece : board()->itemList) EXPECT_LE(piece->nowPos, 2);  // dealt anew
}

TEST_F(Customer, AServedCustomerShowsTheSkewerRemarksAndMakesRoomForTheNext) {
  Start(GameDiff_QX03::Diff02);
  // Each piece stands one row short of row 4, so a single Next completes the skewer.
  Place({{1, 3}, {2, 3}, {3, 3}});
  ASSERT_TRUE(Press("Next"));
  // Long enough for the skewer show to be over and the remark to be up; the second wait then
  // outlasts the remark.
  Wait(3.95);
  EXPECT_TRUE(slot(0)->resultTF->activeSelf());
  EXPECT_TRUE(slot(0)->dialogObj->activeSelf());
  EXPECT_EQ(hub()->moveItemNum, 1);  // the remark
  Wait(3.1);
  EXPECT_EQ(board()->playerCmpNum, 1);
  EXPECT_EQ(board()->playerNum, 1);
  ASSERT_FALSE(slot(0)->isNull());  // nobody waited: a new customer came, served at once
  // The slot is reused, so only the id tells the new customer from the first, whose id was 0.
  EXPECT_EQ(slot(0)->data->id(), 1);
  EXPECT_TRUE(slot(0)->isSelf);
  EXPECT_FALSE(slot(0)->resultTF->activeSelf());
  Settle();
  EXPECT_EQ(hub()->moveItemNum, 0);
}

TEST_F(Customer, APlainGameEndsWhenItsCustomersHaveLeftAndUnlocksOnlyAfterAServedOne) {
  Start(GameDiff_QX03::Diff01);
  board()->CreatePlayer(false);
  // With both at their last point of patience, one Next drives both away, which also shows that
  // waiting customers lose patience. Two departures end the Easy game with nobody served.
  SetPatience(0, 1);
  SetPatience(1, 1);
  ASSERT_TRUE(Press("Next"));
  Wait(3.5);
  EXPECT_EQ(board()->playerNum, 2);
  EXPECT_TRUE(hub()->resultPanel->gameObject()->activeSelf());
  EXPECT_EQ(services::QX03UseDataManager::GetInt("qx03_historic_index", -1), -1);  // never written
  EXPECT_EQ(hub()->moveItemNum, 0);

  // Hard with a served customer opens everything.
  hub()->OnGameOver(true);
  EXPECT_EQ(services::QX03UseDataManager::GetInt("qx03_historic_index", 0), 1);  // nowDiff is Easy
  // OnGameOver picks what to unlock by nowDiff, so it is set by hand: Diff01 stored 1, Diff04
  // raises that to 99, and Diff02 afterwards must not bring it down.
  hub()->nowDiff = GameDiff_QX03::Diff04;
  hub()->OnGameOver(true);
  EXPECT_EQ(services::QX03UseDataManager::GetInt("qx03_historic_index", 0), 99);
  hub()->nowDiff = GameDiff_QX03::Diff02;
  hub()->OnGameOver(true);
  EXPECT_EQ(services::QX03UseDataManager::GetInt("qx03_historic_index", 0), 99);  // never lowered
}

TEST_F(Customer, AnEndlessGameNeverEnds) {
  Start(GameDiff_QX03::Diff05);
  // Counts far beyond a plain game's two customers. Serving one more must just raise the total to
  // 1000001 and leave the result panel closed.
  board()->model.customers.playerNum = 1000000;
  board()->model.customers.playerCmpNum = 1000000;
  Place({{1, 3}, {2, 3}, {3, 3}});
  ASSERT_TRUE(Press("Next"));
  Settle(15);
  EXPECT_EQ(board()->playerNum, 1000001);
  EXPECT_FALSE(hub()->resultPanel->gameObject()->activeSelf());
}

}  // namespace
