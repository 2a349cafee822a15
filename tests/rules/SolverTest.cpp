// The solver against a breadth-first search over every press sequence, on small boards from
// random seeds, and on the boards a player meets first.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "rules/Solver.h"

namespace game::rules {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Press;
// failed plan comparisons then print readable presses.
void PrintTo(const Press& press, std::ostream* os) {
  *os << (press.lane == Press::kNext ? "Next" : "Arrow" + std::to_string(press.lane));
}
}  // namespace game::rules

namespace {

using namespace game::rules;

// Length of the shortest press sequence to a skewer, by trying every press from every state.
std::optional<size_t> BreadthFirst(const Board& start, int patience) {
  std::vector<Board> layer{start};
  std::set<std::vector<int>> seen;
  // A sequence may have at most patience - 1 presses: patience 2 allows one press, patience 1
  // none.
  for (int presses = 1; presses < patience && !layer.empty(); ++presses) {
    std::vector<Board> next;
    for (const Board& board : layer) {
      // The loop relies on Next being -1, directly below lane 0. The cast keeps the comparison
      // signed; against an unsigned size, -1 would be huge and the loop would not run.
      for (int lane = Press::kNext; lane < static_cast<int>(board.lanes.size()); ++lane) {
        Board b = board;
        Apply(b, Press{lane});
        const Line line = CheckLine(b);
        // Layers grow by one press each, so the first skewer met is a shortest one.
        if (line == Line::Skewer) return static_cast<size_t>(presses);
        if (line == Line::Beyond) continue;  // the deal has failed
        std::vector<int> key;
        // Kinds don't change during a search, so rows and countdowns are enough to tell two states
        // apart.
        for (const Lane& l : b.lanes) key.insert(key.end(), {l.row, l.countdown});
        if (seen.insert(key).second) next.push_back(b);
      }
    }
    layer = std::move(next);
  }
  return std::nullopt;
}

Board RandomBoard(std::mt19937& gen) {
  auto in = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
  Board board{in(6, 14), {}, {}};
  const int lanes = in(2, 3);
  for (int i = 0; i < lanes; ++i) {
    Lane lane = MakeLane(in(1, 14), in(0, 4));
    // A random countdown gives boards from the middle of a deal, not only fresh lanes.
    lane.countdown = in(1, lane.steps());
    board.lanes.push_back(lane);
  }
  // Rows start at 4 or less on a board of at least 6, so a line here can only be level lanes.
  // Moving lane 0 to one above lane 1 breaks it, at row 5 at most.
  if (CheckLine(board) != Line::None) board.lanes[0].row = board.lanes[1].row + 1;
  return board;
}

TEST(Solver, AsShortAsEverySequenceOfPressesOnRandomSmallBoards) {
  int found = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    std::mt19937 gen(seed);
    const Board board = RandomBoard(gen);
    if (CheckLine(board) != Line::None) continue;
    const int patience = std::uniform_int_distribution<int>(1, 12)(gen);
    const std::optional<Plan> plan = Solve(board, patience);
    const std::optional<size_t> shortest = BreadthFirst(board, patience);
    ASSERT_EQ(plan.has_value(), shortest.has_value()) << "seed " << seed;
    if (!plan) continue;
    ++found;
    // Only the lengths are compared, because several shortest sequences can exist.
    ASSERT_EQ(plan->size(), *shortest) << "seed " << seed;
    // Played press by press, the plan forms its line on the last press and not before.
    Board b = board;
    for (size_t i = 0; i < plan->size(); ++i) {
      Apply(b, (*plan)[i]);
      EXPECT_EQ(CheckLine(b), i + 1 == plan->size() ? Line::Skewer : Line::None) << "seed " << seed << " press " << i;
    }
  }
  EXPECT_GT(found, 100);  // the comparison is not only about boards without an answer
}

TEST(Solver, KnownBoards) {
  struct Case {
    const char* what;
    Board board;
    int patience;
    std::optional<Plan> plan;
  };
  const Press next{}, arrow0{0}, arrow1{1};
  // The expected plans also fix the order of presses. For kinds 1 and 5 at rows 0 and 3, the arrow
  // brings lane 0 to row 1 with countdown 1, then Next jumps it two rows to 3. Next followed by
  // the arrow would also end at row 3, but the plan puts the nudge first. In the last case the
  // countdown is 1, so any press makes kind 5 jump from row 0 to row 6, past the last row, 5.
  const Case cases[] = {
      {"the tutorial's opening deal: one arrow, not four Next", FixedDeal(2, 10, 1), 25, Plan{arrow0}},
      {"the tutorial's second deal: two arrows on lane 0", FixedDeal(2, 10, 4), 25, Plan{arrow0, arrow0}},
      {"one press short of the patience", FixedDeal(2, 10, 1), 2, Plan{arrow0}},
      {"no patience left for even one press", FixedDeal(2, 10, 1), 1, std::nullopt},
      {"nobody served: only the board limits", Board{30, {MakeLane(12, 0), MakeLane(12, 1)}, {}}, kNoLimit,
       Plan{arrow0}},
      {"lane 1 must catch up twice", Board{30, {MakeLane(5, 5), MakeLane(5, 3)}, {}}, 25, Plan{arrow1, arrow1}},
      {"Next fills the presses the nudges leave", Board{30, {MakeLane(1, 0), MakeLane(5, 3)}, {}}, 25,
       Plan{arrow0, next}},
      {"a piece leaves the 6-row board on the first press", Board{6, {Lane{5, 0, 1}, MakeLane(1, 3)}, {}}, 25,
       std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Solve(c.board, c.patience), c.plan) << c.what;
}

}  // namespace
