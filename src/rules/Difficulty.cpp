/*
 * Looks up what a difficulty plays and works out which entries of the difficulty list a finished
 * game opens.
 */
#include "rules/Difficulty.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace game::rules {

bool IsDifficulty(int diff) { return diff >= 1 && diff <= kDifficulties; }

DifficultyParams ParamsOf(int diff) {
  static constexpr std::array<DifficultyParams, kDifficulties> kTable = {{
      {2, 2, 10, true},
      {3, 3, 30, false},
      {4, 4, 30, false},
      {5, 5, 30, false},
      {kEndless, 3, 30, false},
      {kEndless, 4, 30, false},
      {kEndless, 5, 30, false},
  }};
  return kTable[static_cast<std::size_t>(IsDifficulty(diff) ? diff - 1 : 0)];
}

Unlock UnlockAfter(int diff, bool servedAny, int storedIndex) {
  Unlock unlock{storedIndex, {}};
  if (!servedAny) return unlock;
  constexpr int kHard = 4;
  const int reached = diff == kHard ? kEverythingOpen : diff;
  // The larger value wins, so an easier game never closes entries. With 1 stored, finishing
  // difficulty 3 stores 3 and reports difficulties 3 and 4; Hard stores 99, but the loop stops at
  // the last entry, 6.
  unlock.index = std::max(reached, storedIndex);
  // Entry i of the list (difficulty i + 1) is open from index i on.
  for (int entry = storedIndex + 1; entry <= std::min(reached, kDifficulties - 1); ++entry)
    unlock.difficulties.push_back(entry + 1);
  return unlock;
}

}  // namespace game::rules
