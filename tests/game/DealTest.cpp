// Board set-up: difficulty parameters, the three deals, cells, arrows and locks, score labels.
#include <set>

#include "game/support/GameFixture.h"
#include "services/QX03UseDataManager.h"
#include "vocabulary/BoardUnits.h"

namespace {

using game::GameDiff_QX03;
using Deal = gametest::GameScene;

// Runs five of the difficulties one after another in the same scene, so each Start also has to
// undo the lane, lock and cell set-up of the one before it.
TEST_F(Deal, EachDifficultySetsItsLanesRowsCustomersArrowsAndLocks) {
  struct Row {
    GameDiff_QX03 diff;
    int lanes, rows, customers, cells;
  };
  // The grid has five columns however many lanes are open, and three rows more than gridNum: (10 +
  // 3) × 5 = 65 and (30 + 3) × 5 = 165. INT32_MAX as the customer limit marks the endless
  // difficulties.
  const Row rows[] = {{GameDiff_QX03::Diff01, 2, 10, 2, 65},
                      {GameDiff_QX03::Diff02, 3, 30, 3, 165},
                      {GameDiff_QX03::Diff04, 5, 30, 5, 165},
                      {GameDiff_QX03::Diff05, 3, 30, INT32_MAX, 165},
                      {GameDiff_QX03::Diff07, 5, 30, INT32_MAX, 165}};
  for (const Row& r : rows) {
    Start(r.diff);
    SCOPED_TRACE(static_cast<int>(r.diff));
    EXPECT_EQ(board()->lineNum, r.lanes);
    EXPECT_EQ(board()->gridNum, r.rows);
    EXPECT_EQ(board()->maxPlayerNum, r.customers);
    EXPECT_EQ(board()->gridCont->childCount(), r.cells);
    EXPECT_EQ(static_cast<int>(board()->itemList.size()), r.lanes);
    EXPECT_EQ(board()->resultItemList.size(), 5u);
    // All five columns own both an arrow and a lock, and exactly one of the two shows: with 3
    // lanes, arrows 0 to 2 and locks 3 and 4.
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(board()->btnList[i]->gameObject()->activeSelf(), i < r.lanes) << i;
      EXPECT_EQ(board()->lockList[i]->gameObject()->activeSelf(), i >= r.lanes) << i;
    }
    EXPECT_EQ(board()->endTF->anchoredPosition.y, 3500);  // the same height for every difficulty
    EXPECT_EQ(board()->createPlayerNum, 1);
    EXPECT_EQ(board()->nowPlayerId, 0);
    EXPECT_EQ(hub()->moveItemNum, 0);
  }
}

TEST_F(Deal, RandomDealsNeverLineUpNeighboursAndNeverPutKindOneFirst) {
  Start(GameDiff_QX03::Diff07);
  for (int deal = 0; deal < 400; ++deal) {
    // A failed deal, read: the rules deal anew and the board shows it.
    board()->model.board.lanes[0].row = board()->gridNum;
    // No frame runs between deals, so the kinds and rows checked below must be set by this call
    // itself and not by the slide that follows.
    board()->OnRefreshItem();
    const auto& items = board()->itemList;
    ASSERT_EQ(items.size(), 5u);
    EXPECT_NE(items[0]->itemType, game::GameItemType_QX03::Type01);
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_GE(items[i]->nowPos, 0);
      EXPECT_LE(items[i]->nowPos, 2);
      // Lane 0 has no left neighbour, and i - 1 would wrap around on an unsigned index.
      if (i == 0) continue;
      EXPECT_NE(items[i]->nowPos, items[i - 1]->nowPos);
      EXPECT_NE(items[i]->itemType, items[i - 1]->itemType);
      // Row 2 is allowed only directly after a neighbour in row 1: rows 0, 1, 2, 0, 1 pass, while
      // 0 followed by 2 fails.
      if (items[i]->nowPos == 2) {
        EXPECT_EQ(items[i - 1]->nowPos, 1);
      }
    }
  }
  Settle();
  EXPECT_EQ(hub()->moveItemNum, 0);  // 400 deals, one slide hold each, all released
}

TEST_F(Deal, EasyDealsAreFixedAndTheSkewerListRepeatsTheLanes) {
  Start(GameDiff_QX03::Diff01);
  EXPECT_EQ(item(0)->itemType, game::GameItemType_QX03::Type01);
  EXPECT_FLOAT_EQ(item(0)->nowPos, 0);
  EXPECT_EQ(item(1)->itemType, game::GameItemType_QX03::Type02);
  EXPECT_FLOAT_EQ(item(1)->nowPos, 1);
  using K = game::GameItemType_QX03;
  // The list always has five entries, so entry p takes the kind of lane p modulo the lane count;
  // two lanes give 1, 2, 1, 2, 1.
  EXPECT_EQ(board()->resultItemList, (std::vector<K>{K::Type01, K::Type02, K::Type01, K::Type02, K::Type01}));
  EXPECT_TRUE(hub()->novicePanel->gameObject()->activeSelf());

  // Serving the first customer brings the tutorial's second deal.
  Place({{1, 3}, {2, 3}});
  // Both pieces stand in row 3, so one Next completes the skewer; the long settle covers the
  // effect and the new deal.
  ASSERT_TRUE(Press("Next"));
  Settle(15);
  EXPECT_FLOAT_EQ(item(0)->nowPos, 0);
  // Row 4 is beyond the 0 to 2 of random deals, which shows that this deal is scripted.
  EXPECT_FLOAT_EQ(item(1)->nowPos, 4);

  Start(GameDiff_QX03::Diff02);
  const auto& r = board()->resultItemList;
  EXPECT_EQ(r[3], r[0]);
  EXPECT_EQ(r[4], r[1]);
  EXPECT_FALSE(hub()->novicePanel->gameObject()->activeSelf());
}

TEST_F(Deal, CellsStripeByLaneAndLabelsShowTheStoredBest) {
  // Stored before Start, which fills the label. The best is kept per difficulty, so Diff04 below
  // still shows 0.
  services::QX03UseDataManager::SET_HISTORIC_SCORE(3, 480);
  Start(GameDiff_QX03::Diff03);
  EXPECT_EQ(board()->maxScoreTxt->text, "480");
  EXPECT_EQ(board()->nowScoreTxt->text, "0");
  EXPECT_EQ(board()->titleTxt01->text, "Max Score");
  EXPECT_EQ(board()->titleTxt02->text, "Score");
  auto colour = [](int i) { return board()->gridCont->child(i)->GetComponent<platform::Image>()->color; };
  EXPECT_EQ(colour(0), platform::Color::Hex(0x9E9383));
  EXPECT_EQ(colour(1), platform::Color::Hex(0xAAA598));
  EXPECT_EQ(colour(2), colour(0));
  // Cell 5 opens the second row. Colouring by the parity of the running index would give it cell
  // 1's colour; colouring by column gives it cell 0's.
  EXPECT_EQ(colour(5), colour(0));
  // Cell i of a row stands under lane i.
  const platform::Vec3 cell = board()->gridCont->child(6)->localPosition();
  const platform::Vec3 grid = board()->gridCont->localPosition();
  // Cell 6 is row 1, column 1 (6 = 1 × 5 + 1). Its position is relative to the container, so the
  // container's own offset is added before comparing with one lane and one row.
  EXPECT_FLOAT_EQ(cell.x + grid.x, game::board::kLaneWidth);
  EXPECT_FLOAT_EQ(cell.y + grid.y, game::board::kRowHeight);
  Start(GameDiff_QX03::Diff04);
  EXPECT_EQ(board()->maxScoreTxt->text, "0");
}

}  // namespace
