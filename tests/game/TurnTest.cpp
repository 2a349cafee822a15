// The turn cycle: line check, scoring by mood, the failure message, the gate, scrolling bounds.
#include <vector>

#include "game/QX003CmpEffect.h"
#include "game/support/GameFixture.h"
#include "services/QX03UseDataManager.h"

namespace {

using game::GameDiff_QX03;
using Turn = gametest::GameScene;

// Counts the effects still playing: a child of the effect container counts only while it is alive
// and carries the skewer effect, so other children and ended ones don't distort the number.
int Effects() {
  int n = 0;
  for (auto& child : game::QX03Manager::Instance()->effectCont->children())
    if (child->IsAlive() && child->GetComponent<game::QX003CmpEffect>()) ++n;
  return n;
}

TEST_F(Turn, PiecesOfAnyKindsOnOneRowMakeASkewerWorthTheirSumTimesTheMood) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 3}, {2, 3}, {3, 3}});  // no piece jumps on the next step
  // Press, unlike Step, does not wait for the animations, so the effect is still there to count
  // and the gate is still closed at the end of the test.
  ASSERT_TRUE(Press("Next"));
  // A new customer starts with 25 patience and the press takes one; 24 lies in the top band, so
  // the sum of 55 is multiplied by 5 to give 275.
  EXPECT_EQ(hub()->score, (40 + 5 + 10) * 5);
  EXPECT_EQ(services::QX03UseDataManager::GET_HISTORIC_SCORE(2), 275);
  EXPECT_EQ(board()->nowScoreTxt->text, "275");
  EXPECT_EQ(board()->maxScoreTxt->text, "275");  // the best label changes in the same moment
  EXPECT_EQ(Effects(), 1);
  EXPECT_FALSE(hub()->isClick());
}

TEST_F(Turn, OnePieceOffTheRowMakesNoSkewer) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 3}, {2, 3}, {3, 4}});
  Step("Next");
  EXPECT_EQ(hub()->score, 0);
  EXPECT_EQ(Effects(), 0);
}

TEST_F(Turn, TheMultiplierIsTheServedCustomersMoodAfterTheStep) {
  // Both edges of each five-point band are listed, so a boundary shifted by one fails here.
  const std::pair<int, int> patienceAndMultiplier[] = {{25, 5}, {21, 5}, {20, 4}, {16, 4}, {15, 3},
                                                       {11, 3}, {10, 2}, {6, 2},  {5, 1},  {1, 1}};
  for (auto [patience, multiplier] : patienceAndMultiplier) {
    Start(GameDiff_QX03::Diff02);
    // The step takes one patience before the line is scored, hence the extra one: set to 21, the
    // customer is at 20 when scored and the skewer gives 55 * 4 = 220.
    SetPatience(0, patience + 1);
    Place({{1, 3}, {2, 3}, {3, 3}});
    ASSERT_TRUE(Press("Next"));
    EXPECT_EQ(hub()->score, 55 * multiplier) << "patience " << patience;
  }
}

TEST_F(Turn, APieceAtTheLastRowShowsTheFailureMessageAndScoresNothing) {
  Start(GameDiff_QX03::Diff02);
  // All three share the last row, so they would also form a line; the failure has to win over the
  // score.
  Place({{1, 30}, {2, 30}, {3, 30}});
  ASSERT_TRUE(Press("Next"));
  EXPECT_EQ(hub()->score, 0);
  EXPECT_EQ(Effects(), 0);
  ASSERT_TRUE(box()->gameObject()->activeSelf());
  EXPECT_FALSE(box()->isQuestion());
  EXPECT_EQ(box()->msgTxt->text, "I'm sorry, but you didn't succeed. Let's start again before the customer leaves.");
  // The box covers the board: a press of Next reaches no piece.
  std::vector<int> countdowns;
  for (auto& piece : board()->itemList) countdowns.push_back(piece->nowStep);
  ASSERT_TRUE(Press("Next"));
  for (size_t lane = 0; lane < countdowns.size(); ++lane)
    EXPECT_EQ(board()->itemList[lane]->nowStep, countdowns[lane]) << "lane " << lane;
  EXPECT_TRUE(box()->gameObject()->activeSelf());
  // Read after the blocked press and before the box closes, so the later comparison shows that
  // dealing anew costs the customer no patience.
  const int patience = slot(0)->data->nowHp;
  Step("MsgOK");
  EXPECT_FALSE(box()->gameObject()->activeSelf());
  for (auto& piece : board()->itemList) EXPECT_LE(piece->nowPos, 2);
  EXPECT_EQ(slot(0)->data->nowHp, patience);  // the customers go on where they stood
  EXPECT_EQ(hub()->moveItemNum, 0);
}

TEST_F(Turn, ALineInTheStepTheServedCustomerRunsOutIsNotScored) {
  Start(GameDiff_QX03::Diff02);
  board()->CreatePlayer(false);
  // Patience falls from 1 to 0 in the very step that lines the pieces up, and the departure takes
  // precedence over the skewer.
  SetPatience(0, 1);
  Place({{1, 3}, {2, 3}, {3, 3}});
  ASSERT_TRUE(Press("Next"));
  EXPECT_EQ(hub()->score, 0);
  EXPECT_EQ(Effects(), 0);
}

TEST_F(Turn, PressesWhileAnimationsRunOnlyClick) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 1}, {3, 5}, {5, 9}});
  Step("Next");                // lane 0 at countdown 1
  ASSERT_TRUE(Press("Next"));  // lane 0 jumps: 0.2 s of flight
  // The row changes when a jump starts, not when it lands, so this already holds the target row; a
  // press let through would change the values kept here.
  const float rowInFlight = item(0)->nowPos;
  const int steps = item(1)->nowStep;
  ASSERT_TRUE(Press("Next"));
  ASSERT_TRUE(Press("Arrow1"));
  EXPECT_EQ(item(1)->nowStep, steps);
  EXPECT_FLOAT_EQ(item(0)->nowPos, rowInFlight);
  Settle();
  EXPECT_TRUE(hub()->isClick());
}

TEST_F(Turn, KeysPressTheSameButtons) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 0}, {5, 9}, {5, 12}});
  platform::EventSystem::Get().QueueKey(platform::Key::Space);
  // A queued key takes effect only when a frame runs.
  Frames(1);
  Settle();
  EXPECT_EQ(item(1)->nowStep, 5);
  platform::EventSystem::Get().QueueKey(platform::DigitKey(2));  // the arrow under lane 2 (index 1)
  Frames(1);
  Settle();
  EXPECT_FLOAT_EQ(item(1)->nowPos, 10);
  platform::EventSystem::Get().QueueKey(platform::Key::Escape);
  Frames(1);
  EXPECT_FALSE(board()->gameObject()->activeSelf());
  EXPECT_TRUE(hub()->startPanel->gameObject()->activeSelf());
}

TEST_F(Turn, TheEasyBoardNeverScrollsAndATallBoardStopsAtItsBottom) {
  Start(GameDiff_QX03::Diff01);
  item(0)->offsetY = 5000;
  board()->OnMoveGrid();
  Settle();
  EXPECT_FLOAT_EQ(board()->GameCont->localPosition().y, -120);

  Start(GameDiff_QX03::Diff07);
  item(2)->offsetY = 272;
  board()->OnMoveGrid();
  Settle();
  // Home is -120, and the requested offset of 272 (two rows) is subtracted from it.
  EXPECT_FLOAT_EQ(board()->GameCont->localPosition().y, -392);
  item(2)->offsetY = 50000;
  board()->OnMoveGrid();
  Settle();
  // The request is far beyond the board, so the slide is clamped at its lowest position.
  EXPECT_FLOAT_EQ(board()->GameCont->localPosition().y, -2704);
  board()->model.board.lanes[0].row = board()->gridNum;  // a failed deal, read: dealt anew
  board()->OnRefreshItem();                              // every deal slides the board home
  Settle();
  EXPECT_FLOAT_EQ(board()->GameCont->localPosition().y, -120);
  EXPECT_EQ(hub()->moveItemNum, 0);
}

TEST_F(Turn, TheEndMarkerShowsEachFrameForFiveScreenFrames) {
  Start(GameDiff_QX03::Diff02);
  auto shown = [] {
    int index = -1;
    for (size_t i = 0; i < board()->endImgs.size(); ++i)
      if (board()->endImgs[i]->gameObject()->activeSelf()) index = static_cast<int>(i);
    return index;
  };
  const int before = shown();
  Frames(5);
  EXPECT_EQ(shown(), (before + 1) % 4);
  Frames(15);
  // Twenty frames in all make four changes, one full cycle, so the marker is back at the image it
  // started from.
  EXPECT_EQ(shown(), (before + 4) % 4);
}

}  // namespace
