#include "rules/Solver.h"

#include <algorithm>
#include <cstddef>

namespace game::rules {

std::optional<Plan> Solve(const Board& board, int patience) {
  const auto& lanes = board.lanes;
  if (lanes.empty() || std::any_of(lanes.begin(), lanes.end(), [](const Lane& l) { return l.steps() <= 0; }))
    return std::nullopt;
  std::vector<Lane> base = board.lanes;  // every lane after T presses of Next
  for (long presses = 1; presses < patience; ++presses) {
    for (Lane& lane : base) StepLane(lane);
    const int highest =
        std::max_element(base.begin(), base.end(), [](const Lane& a, const Lane& b) { return a.row < b.row; })->row;
    // Rows only grow: once a piece is beyond the board at the highest row, it stays so.
    if (highest >= board.rows) return std::nullopt;
    long nudges = 0;
    for (const Lane& lane : base) nudges += highest - lane.row;
    if (nudges > presses) continue;
    Plan plan;
    for (std::size_t i = 0; i < base.size(); ++i)
      plan.insert(plan.end(), static_cast<std::size_t>(highest - base[i].row), Press{static_cast<int>(i)});
    plan.insert(plan.end(), static_cast<std::size_t>(presses - nudges), Press{});
    return plan;
  }
  return std::nullopt;
}

}  // namespace game::rules
