#pragma once
// The shortest way to the next skewer: the fewest presses (Next or an arrow) after which every
// piece stands on one row inside the board while the served customer still has patience.
//
// Why it is exact without a search: a piece's countdown goes down by one with every press,
// nudged or not, so when each piece jumps is fixed in advance; a nudge only adds one row. After
// T presses lane i stands on base_i(T) + k_i, k_i its nudges, and each press nudges at most one
// lane. The pieces can meet after T presses exactly when the nudges needed to lift every lane to
// the highest one, R = max base_i(T), number at most T and R is inside the board (rows only
// grow, so no piece left it earlier). The first such T is the answer; the plan makes its nudges
// and fills the rest with Next. No earlier press of that plan forms a line, or a shorter plan
// would exist.
#include <climits>
#include <optional>
#include <vector>

#include "rules/Board.h"

namespace game::rules {

using Plan = std::vector<Press>;

// Patience of a served customer: the skewer must be made before it reaches 0 (a line formed
// in the press that empties it is not scored). kNoLimit when nobody is being served.
inline constexpr int kNoLimit = INT_MAX;

// The shortest plan from board, or none when no skewer can be made before the patience runs
// out or a piece would leave the board first.
std::optional<Plan> Solve(const Board& board, int patience);

}  // namespace game::rules
