// The solver answers a hint: on a phone it must never be felt. Its work grows with the presses
// it has to look ahead, so the states measured are the ones that look furthest on a 30-row,
// 5-lane board: the longest shortest plan and the latest "none" among many random states with
// a customer at full patience, and a board with nobody served, where only the rows bound it.
#include <benchmark/benchmark.h>

#include <random>

#include "rules/Customer.h"
#include "rules/Solver.h"

namespace {

using namespace game::rules;

Board RandomBoard(std::mt19937& gen) {
  auto in = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
  Board board{30, {}, {}};
  for (int i = 0; i < 5; ++i) {
    Lane lane = MakeLane(in(1, 14), in(0, 8));
    lane.countdown = in(1, lane.steps());
    board.lanes.push_back(lane);
  }
  return board;
}

// How far the solver looks ahead from a state: the plan's length, or the presses until the
// patience or the board runs out.
int LookAhead(const Board& board, int patience) {
  if (auto plan = Solve(board, patience)) return static_cast<int>(plan->size());
  Board b = board;
  int presses = 0;
  while (presses + 1 < patience && CheckLine(b) != Line::Beyond) {
    Step(b);
    ++presses;
  }
  return presses + 1;
}

Board Hardest(bool wantPlan, int patience) {
  std::mt19937 gen(2024);
  Board hardest = RandomBoard(gen);
  int most = -1;
  for (int n = 0; n < 20000; ++n) {
    const Board board = RandomBoard(gen);
    if (Solve(board, patience).has_value() != wantPlan) continue;
    const int look = LookAhead(board, patience);
    if (look > most) {
      most = look;
      hardest = board;
    }
  }
  return hardest;
}

void Measure(benchmark::State& state, const Board& board, int patience) {
  for (auto _ : state) benchmark::DoNotOptimize(Solve(board, patience));
}

void BM_LongestPlanAtFullPatience(benchmark::State& state) {
  static const Board board = Hardest(true, kFullPatience);
  Measure(state, board, kFullPatience);
}
void BM_LatestNoneAtFullPatience(benchmark::State& state) {
  static const Board board = Hardest(false, kFullPatience);
  Measure(state, board, kFullPatience);
}
void BM_NobodyServed(benchmark::State& state) {
  static const Board board = Hardest(false, kNoLimit);
  Measure(state, board, kNoLimit);
}

}  // namespace

BENCHMARK(BM_LongestPlanAtFullPatience);
BENCHMARK(BM_LatestNoneAtFullPatience);
BENCHMARK(BM_NobodyServed);
BENCHMARK_MAIN();
