/*
 * Gives each kind its countdown and score from one fixed table, and answers any other number with
 * zeros.
 */
#include "rules/Kinds.h"

#include <array>
#include <cstddef>

namespace game::rules {

KindInfo InfoOfKind(int kind) {
  static constexpr std::array<KindInfo, kKindCount> kTable = {{
      {2, 40},
      {3, 5},
      {4, 10},
      {5, 20},
      {6, 30},
      {4, 20},
      {6, 60},
      {3, 10},
      {6, 60},
      {5, 40},
      {5, 40},
      {2, 80},
      {5, 20},
      {6, 30},
  }};
  if (kind < 1 || kind > kKindCount) return {0, 0};
  // Kinds start at 1 and the array at 0: kind 14 reads entry 13, {6, 30}.
  return kTable[static_cast<std::size_t>(kind - 1)];
}

}  // namespace game::rules
