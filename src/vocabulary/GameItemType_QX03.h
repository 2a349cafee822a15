#pragma once
// Ingredient kinds. Each kind fixes a piece's countdown (which is also its jump in rows) and
// its base score.
#include <cstdint>

#include "rules/Kinds.h"

namespace game {

enum class GameItemType_QX03 : std::int32_t {
  Type01 = 1,
  Type02,
  Type03,
  Type04,
  Type05,
  Type06,
  Type07,
  Type08,
  Type09,
  Type010,
  Type011,
  Type012,
  Type013,
  Type014,
};

inline constexpr int kItemTypeCount = rules::kKindCount;

struct ItemTypeInfo {
  int stepNum;  // countdown and jump, in rows
  int score;    // base score
};

// Countdown and score of a kind (kinds 1 to 14).
ItemTypeInfo InfoOf(GameItemType_QX03 type);

}  // namespace game
