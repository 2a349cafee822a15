// The ingredient piece: countdown, pulse, jump, nudge, shadow and the scroll request.
#include "game/support/GameFixture.h"
#include "vocabulary/BoardUnits.h"

namespace {

using game::GameDiff_QX03;

class Piece : public gametest::GameScene {
 protected:
  // One step of a single piece as the rules make it, shown outside the board's turn (no line
  // check, no customers).
  static void ShowStepOf(int lane) {
    game::rules::Lane after = item(lane)->lane;
    const bool jumped = game::rules::StepLane(after);
    item(lane)->OnNextEvent(after, jumped, hub()->TakeHold());
  }
  void StepPiece(int lane) {
    ShowStepOf(lane);
    Settle();
  }
};

TEST_F(Piece, KindOnePulsesOnItsLastCountThenJumpsTwoRowsAndStartsAgain) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 0}});
  game::QX03GameItem* p = item(0);
  StepPiece(0);
  EXPECT_EQ(p->nowStep, 1);
  EXPECT_EQ(p->stepTxt->text, "1");
  ASSERT_TRUE(p->tweener.has_value());
  EXPECT_TRUE(p->tweener->IsActive());
  EXPECT_FLOAT_EQ(p->nowPos, 0);
  Frames(9);  // the pulse is under way
  EXPECT_GT(p->img->gameObject()->localScale.x, 1.0f);

  ShowStepOf(0);
  EXPECT_FLOAT_EQ(p->nowPos, 2);  // the row is taken when the jump starts
  EXPECT_EQ(hub()->moveItemNum, 1);
  Settle();
  EXPECT_FLOAT_EQ(p->gameObject()->localPosition().y, 272);
  EXPECT_EQ(p->nowStep, 2);
  EXPECT_EQ(p->stepTxt->text, "2");
  EXPECT_EQ(p->stepTxt2->text, "2");
  EXPECT_FALSE(p->tweener.has_value());
  EXPECT_FLOAT_EQ(p->img->gameObject()->localScale.x, 1.0f);
}

TEST_F(Piece, KindsOneAndTwoFromOneRowMeetAgainSixRowsHigherAfterSixSteps) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 0}, {2, 0}});
  const float expected[6][2] = {{0, 0}, {2, 0}, {2, 3}, {4, 3}, {4, 3}, {6, 6}};
  for (int s = 0; s < 6; ++s) {
    StepPiece(0);
    StepPiece(1);
    EXPECT_FLOAT_EQ(item(0)->nowPos, expected[s][0]) << "step " << s + 1;
    EXPECT_FLOAT_EQ(item(1)->nowPos, expected[s][1]) << "step " << s + 1;
  }
}

TEST_F(Piece, ANudgeCostsAStepAndAtCountdownOneClimbsOneRowMoreThanItsJump) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 0}, {5, 9}, {5, 12}});  // far apart: no skewer in between
  Step("Arrow0");
  EXPECT_FLOAT_EQ(item(0)->nowPos, 1);
  EXPECT_EQ(item(0)->nowStep, 1);
  EXPECT_EQ(item(1)->nowStep, 5);
  EXPECT_EQ(slot(0)->data->nowHp, 24);

  ASSERT_TRUE(Press("Arrow0"));
  EXPECT_EQ(hub()->moveItemNum, 1);  // the nudge's hold went over to the jump
  Settle();
  EXPECT_FLOAT_EQ(item(0)->gameObject()->localPosition().y, game::board::kRowHeight * 4);
  EXPECT_EQ(item(0)->nowStep, 2);
  // The shadow stands stepNum rows above the piece, also right after a nudge.
  EXPECT_FLOAT_EQ(item(0)->nextImg->gameObject()->localPosition().y, 2 * game::board::kRowHeight);
}

TEST_F(Piece, OnlyAMoveEndingAboveRowFiveScrollsTheBoard) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 3}});
  StepPiece(0);
  StepPiece(0);
  EXPECT_FLOAT_EQ(item(0)->gameObject()->localPosition().y, 680);
  EXPECT_FLOAT_EQ(item(0)->offsetY, 0);
  EXPECT_FLOAT_EQ(board()->GameCont->localPosition().y, -120);

  Place({{1, 4}});
  StepPiece(0);
  StepPiece(0);
  EXPECT_FLOAT_EQ(item(0)->offsetY, game::board::kRowHeight);
  EXPECT_FLOAT_EQ(board()->GameCont->localPosition().y, -256);
  EXPECT_EQ(hub()->moveItemNum, 0);
}

}  // namespace
