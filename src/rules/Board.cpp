/*
 * Deals boards, advances them and judges the result. Both deals build the lanes first and derive
 * the skewer from their kinds in WithSkewer; Step and Apply change the lanes and leave the skewer
 * as dealt.
 */
#include "rules/Board.h"

#include <algorithm>
#include <cstddef>

#include "rules/Kinds.h"

namespace game::rules {

int DrawKind(int previous, const Draw& draw) {
  const int r = draw(1, kKindCount + 1);
  if (r != previous) return r;
  // A repeat moves to the next kind, wrapping to 1 after kKindCount, so one draw is always enough.
  return previous + 1 > kKindCount ? 1 : previous + 1;
}

std::vector<int> FillSkewer(std::vector<int> kinds) {
  const std::size_t dealt = kinds.size();
  if (dealt == 0) return kinds;
  // Indexing by the dealt count repeats only the original kinds: {4, 7} becomes 4, 7, 4, 7, 4.
  for (std::size_t i = 0; kinds.size() < kSkewerLength; ++i) kinds.push_back(kinds[i % dealt]);
  return kinds;
}

namespace {
Board WithSkewer(Board board) {
  std::vector<int> kinds;
  for (const Lane& lane : board.lanes) kinds.push_back(lane.kind);
  board.skewer = FillSkewer(std::move(kinds));
  return board;
}
}  // namespace

Board RandomDeal(int laneCount, int rows, const Draw& draw) {
  Board board{rows, {}, {}};
  // Row 3 matches no draw, so the first row stands as drawn; starting from kind 1 means the first
  // lane never gets kind 1.
  int prevRow = 3;
  int prevKind = 1;
  for (int i = 0; i < laneCount; ++i) {
    // Row first, then kind: the order of the draws is part of every seeded game.
    int row = draw(0, 2);
    if (row == prevRow) row = prevRow + 1 > 2 ? 0 : prevRow + 1;
    const int kind = DrawKind(prevKind, draw);
    board.lanes.push_back(MakeLane(kind, row));
    prevRow = row;
    prevKind = kind;
  }
  return WithSkewer(std::move(board));
}

Board FixedDeal(int laneCount, int rows, int rowsPerLane) {
  Board board{rows, {}, {}};
  for (int i = 0; i < laneCount; ++i) board.lanes.push_back(MakeLane(i + 1, rowsPerLane * i));
  return WithSkewer(std::move(board));
}

void Step(Board& board) {
  for (Lane& lane : board.lanes) StepLane(lane);
}

// A lane outside the board, kNext included, nudges nothing and the step still follows.
void Apply(Board& board, Press press) {
  if (press.lane >= 0 && press.lane < static_cast<int>(board.lanes.size()))
    NudgeLane(board.lanes[static_cast<std::size_t>(press.lane)]);
  Step(board);
}

Line CheckLine(const Board& board) {
  if (board.lanes.empty()) return Line::None;
  const auto& lanes = board.lanes;
  // Comes before the shared-row test: with rows = 30, lanes that all stand on row 30 give Beyond,
  // not Skewer.
  if (std::any_of(lanes.begin(), lanes.end(), [&](const Lane& l) { return l.row >= board.rows; })) return Line::Beyond;
  const int first = lanes.front().row;
  const bool oneRow = std::all_of(lanes.begin(), lanes.end(), [&](const Lane& l) { return l.row == first; });
  return oneRow ? Line::Skewer : Line::None;
}

int SkewerScore(const Board& board, int multiplier) {
  int sum = 0;
  for (const Lane& lane : board.lanes) sum += lane.score() * multiplier;
  return sum;
}

}  // namespace game::rules
