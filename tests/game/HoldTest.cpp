// No deal, set-up or departure leaves a hold that nothing releases, and nothing left over from
// an earlier deal or game acts later.
#include "game/support/GameFixture.h"

namespace {

using game::GameDiff_QX03;
using Holds = gametest::GameScene;

// Runs `seconds` of frames and checks the count never goes below 0 on the way.
void RunChecked(double seconds) {
  const double until = platform::Time::timeAsDouble() + seconds;
  while (platform::Time::timeAsDouble() < until) {
    gametest::GameScene::Frames(1);
    ASSERT_GE(game::QX03Manager::Instance()->moveItemNum, 0);
  }
}

TEST_F(Holds, TokensReleaseOnceAndNotAcrossAReset) {
  game::QX03Manager::Hold a = hub()->TakeHold();
  game::QX03Manager::Hold b = hub()->TakeHold();
  EXPECT_EQ(hub()->moveItemNum, 2);
  hub()->Release(a);
  hub()->Release(a);
  EXPECT_EQ(hub()->moveItemNum, 1);
  hub()->ResetCount();
  game::QX03Manager::Hold c = hub()->TakeHold();
  hub()->Release(b);  // from before the reset: releases nothing
  EXPECT_EQ(hub()->moveItemNum, 1);
  hub()->Release(c);
  EXPECT_EQ(hub()->moveItemNum, 0);
}

TEST_F(Holds, RestartingDuringTheCompletionEffectStartsCleanAndNothingComesBack) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 3}, {2, 3}, {3, 3}});
  ASSERT_TRUE(Press("Next"));
  Wait(1);
  ASSERT_TRUE(Press("Restart"));
  ASSERT_TRUE(box()->isQuestion());
  EXPECT_EQ(box()->msgTxt->text, "Are you sure you want to restart it?");
  ASSERT_TRUE(Press("MsgEnter"));
  EXPECT_EQ(hub()->score, 0);
  EXPECT_EQ(board()->nowScoreTxt->text, "0");
  RunChecked(10);
  EXPECT_EQ(hub()->moveItemNum, 0);
  EXPECT_EQ(board()->playerCmpNum, 0);  // the old effect never served anybody
  EXPECT_FALSE(slot(0)->dialogObj->activeSelf());
  EXPECT_EQ(slot(0)->data->id(), 0);
}

TEST_F(Holds, CancellingTheRestartQuestionChangesNothing) {
  Start(GameDiff_QX03::Diff02);
  Step("Next");
  ASSERT_TRUE(Press("Restart"));
  ASSERT_TRUE(Press("MsgCancel"));
  EXPECT_FALSE(box()->gameObject()->activeSelf());
  EXPECT_EQ(slot(0)->data->nowHp, 24);
}

TEST_F(Holds, LeavingDuringARemarkStopsItAndTheGameDoesNotEndBehindTheStartScreen) {
  Start(GameDiff_QX03::Diff01);
  board()->CreatePlayer(false);
  SetPatience(0, 1);
  SetPatience(1, 1);
  ASSERT_TRUE(Press("Next"));
  ASSERT_TRUE(Press("Home"));
  RunChecked(6);
  EXPECT_EQ(hub()->moveItemNum, 0);
  EXPECT_FALSE(hub()->resultPanel->gameObject()->activeSelf());
  EXPECT_EQ(board()->playerNum, 0);
  Start(GameDiff_QX03::Diff02);
  EXPECT_EQ(hub()->moveItemNum, 0);
  Step("Next");
  EXPECT_EQ(slot(0)->data->nowHp, 24);
}

TEST_F(Holds, AcknowledgingTheFailureWhilePiecesFlyKeepsTheCountRight) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 28}, {3, 20}, {5, 21}});
  Step("Next");                // lane 0 at countdown 1
  ASSERT_TRUE(Press("Next"));  // lane 0 jumps while the failure notice opens
  ASSERT_TRUE(box()->gameObject()->activeSelf());
  EXPECT_GT(hub()->moveItemNum, 0);
  ASSERT_TRUE(Press("MsgOK"));
  RunChecked(2);
  EXPECT_EQ(hub()->moveItemNum, 0);
}

TEST_F(Holds, StartingAnotherGameDuringFlightsAndSlidesStartsAtZero) {
  Start(GameDiff_QX03::Diff07);
  for (int i = 0; i < 3; ++i) {
    Press("Arrow" + std::to_string(i));
    Frames(3);
  }
  hub()->OnBackChoosePanel();
  hub()->OnStartGame(GameDiff_QX03::Diff03);
  RunChecked(2);
  EXPECT_EQ(hub()->moveItemNum, 0);
}

}  // namespace
