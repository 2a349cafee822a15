// The rules core without a scene: deals and the order of their draws, steps and nudges, the
// line test and the score.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <utility>
#include <vector>

#include "rules/Board.h"
#include "rules/Customer.h"

namespace {

using namespace game::rules;

// A draw that answers from a list and records what was asked.
struct ScriptedDraw {
  std::deque<int> answers;
  std::vector<std::pair<int, int>> asked;
  Draw draw() {
    // The lambda holds a pointer to this object, so the ScriptedDraw must outlive the Draw it
    // hands out.
    return [this](int a, int b) {
      asked.emplace_back(a, b);
      // front() on an empty deque is undefined, so a script needs an answer for every draw the
      // deal makes.
      const int v = answers.front();
      answers.pop_front();
      return v;
    };
  }
};

TEST(RulesDeal, DrawsRowThenKindForEachLaneAndMendsRepeats) {
  // Lane 0: row 1, kind 1 (equals the previous kind 1, so 2). Lane 1: row 1 again (so 2),
  // kind 2 again (so 3). Lane 2: row 0, kind 14.
  ScriptedDraw script{{1, 1, 1, 2, 0, 14}, {}};
  const Board board = RandomDeal(3, 30, script.draw());
  // A repeat is mended by adding one to the answer, not by drawing again, so three lanes take
  // exactly six draws. The upper bound is exclusive: 14 is the largest kind {1, 15} can give.
  EXPECT_EQ(script.asked, (std::vector<std::pair<int, int>>{{0, 2}, {1, 15}, {0, 2}, {1, 15}, {0, 2}, {1, 15}}));
  EXPECT_EQ(board.lanes, (std::vector<Lane>{MakeLane(2, 1), MakeLane(3, 2), MakeLane(14, 0)}));
  // The five places are filled by going round the lanes: 2, 3, 14, then 2 and 3 again.
  EXPECT_EQ(board.skewer, (std::vector<int>{2, 3, 14, 2, 3}));
  EXPECT_EQ(CheckLine(board), Line::None);
}

TEST(RulesDeal, RandomDealsNeverFormALineAndKeepNeighboursApart) {
  std::mt19937 gen(5);
  // Draw excludes its upper bound and the distribution includes it, hence b - 1. Rows are
  // therefore drawn as 0 or 1, and only a mended repeat reaches the 2 allowed below.
  const Draw draw = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b - 1)(gen); };
  for (int n = 0; n < 500; ++n) {
    const Board board = RandomDeal(2 + n % 4, 30, draw);
    ASSERT_EQ(board.skewer.size(), 5u);
    EXPECT_EQ(CheckLine(board), Line::None);
    for (size_t i = 0; i < board.lanes.size(); ++i) {
      EXPECT_LE(board.lanes[i].row, 2);
      if (i == 0) continue;
      EXPECT_NE(board.lanes[i].row, board.lanes[i - 1].row);
      EXPECT_NE(board.lanes[i].kind, board.lanes[i - 1].kind);
    }
  }
}

TEST(RulesStep, CountdownJumpAndNudge) {
  struct Case {
    const char* what;
    Lane start;
    std::vector<int> presses;  // -1 Next, 0 the arrow of lane 0
    Lane end;
  };
  // End lanes read kind, row, countdown. Kind 5 starts at row 3 with countdown 6; the sixth Next
  // takes it to row 3 + 6 = 9 and the countdown starts again at 6.
  const Case cases[] = {
      {"kind 1 counts 2, 1 and jumps two rows", MakeLane(1, 0), {-1, -1}, {1, 2, 2}},
      {"a nudge costs a step", MakeLane(1, 0), {0}, {1, 1, 1}},
      {"a nudge at countdown 1 climbs the jump and one row", MakeLane(1, 0), {-1, 0}, {1, 3, 2}},
      {"kind 5 jumps six rows after six steps", MakeLane(5, 3), {-1, -1, -1, -1, -1, -1}, {5, 9, 6}},
  };
  for (const Case& c : cases) {
    Board board{30, {c.start}, {}};
    for (int p : c.presses) Apply(board, Press{p});
    EXPECT_EQ(board.lanes[0], c.end) << c.what;
  }
}

TEST(RulesLine, SameRowMakesASkewerAndTheLastRowFailsFirst) {
  struct Case {
    std::vector<int> rows;
    Line line;
  };
  // On a 10-row board the rows are 0 to 9. {9, 9} is still a skewer, while {10, 10} is level too
  // but counts as Beyond, so that test has to come first.
  const Case cases[] = {
      {{4, 4}, Line::Skewer},   {{4, 5}, Line::None},    {{7, 7, 7, 7, 6}, Line::None},
      {{10, 10}, Line::Beyond}, {{3, 12}, Line::Beyond}, {{9, 9}, Line::Skewer},
  };
  for (const Case& c : cases) {
    Board board{10, {}, {}};
    for (size_t i = 0; i < c.rows.size(); ++i) board.lanes.push_back(MakeLane(static_cast<int>(i) + 1, c.rows[i]));
    EXPECT_EQ(CheckLine(board), c.line) << testing::PrintToString(c.rows);
  }
}

TEST(RulesScore, LanesInUseTimesTheMultiplierOfThePatience) {
  const Board easy = FixedDeal(2, 10, 1);  // kinds 1 and 2: 40 + 5
  EXPECT_EQ(SkewerScore(easy, Multiplier(21)), 225);
  EXPECT_EQ(SkewerScore(easy, Multiplier(20)), 180);
  EXPECT_EQ(SkewerScore(easy, Multiplier(1)), 45);
  EXPECT_EQ(easy.skewer, (std::vector<int>{1, 2, 1, 2, 1}));
  EXPECT_EQ(Mood(0), 6);
  EXPECT_TRUE(InWarning(4));
  EXPECT_FALSE(InWarning(5));
}

}  // namespace
