#pragma once
// The board as plain data: one lane per piece in use, the number of rows, and the skewer list
// (the kinds in lane order, filled up to five entries) that the served customer is shown.
// Deals, steps, nudges and the line test are pure functions of it.
#include <vector>

#include "rules/Draw.h"
#include "rules/Lane.h"

namespace game::rules {

inline constexpr int kSkewerLength = 5;

struct Board {
  int rows = 30;
  std::vector<Lane> lanes;
  std::vector<int> skewer;
  bool operator==(const Board&) const = default;
};

// A random deal: neighbouring lanes never share a row or a kind, rows 0 to 2.
Board RandomDeal(int laneCount, int rows, const Draw& draw);
// A fixed deal: kind i + 1 in lane i on row rowsPerLane × i (the tutorial deals).
Board FixedDeal(int laneCount, int rows, int rowsPerLane);
// The kinds in lane order, repeated from the first until there are five.
std::vector<int> FillSkewer(std::vector<int> kinds);
// A kind other than previous: a draw in [1, 15), the next kind when it equals previous.
int DrawKind(int previous, const Draw& draw);

// What a player can press: Next, or the arrow under a lane.
struct Press {
  static constexpr int kNext = -1;
  int lane = kNext;
  bool operator==(const Press&) const = default;
};

// One step of every lane (what Next does).
void Step(Board& board);
// A press: the arrow nudges its lane first; either way one step follows.
void Apply(Board& board, Press press);

enum class Line {
  None,    // the pieces stand on different rows
  Beyond,  // a piece reached the last row: the deal has failed
  Skewer,  // every piece on one row
};
Line CheckLine(const Board& board);
// Base score of the skewer on the board: the sum over the lanes in use, times the multiplier.
int SkewerScore(const Board& board, int multiplier);

}  // namespace game::rules
