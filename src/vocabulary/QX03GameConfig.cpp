/*
 * Defines the board constants and maps difficulties and ingredient kinds to their names, titles
 * and figures, reading the kind figures from the rules code.
 */
#include "vocabulary/QX03GameConfig.h"

#include <array>
#include <stdexcept>

#include "rules/Kinds.h"
#include "vocabulary/BoardUnits.h"
#include "vocabulary/GameDiff_QX03.h"
#include "vocabulary/GameItemType_QX03.h"

namespace game {

const float QX03GameConfig::moveStep = board::kRowHeight;
const float QX03GameConfig::lockLine = 5;
const float QX03GameConfig::changeStateStep = 5;

std::string DiffName(GameDiff_QX03 diff) {
  const int v = static_cast<int>(diff);
  return (v >= 1 && v <= 9 ? "Diff0" : "Diff") + std::to_string(v);
}

std::string DiffTitleKey(GameDiff_QX03 diff) {
  switch (diff) {
    case GameDiff_QX03::Diff01: return "简单模式";
    case GameDiff_QX03::Diff02: return "普通模式";
    case GameDiff_QX03::Diff03: return "进阶模式";
    case GameDiff_QX03::Diff04: return "困难模式";
    case GameDiff_QX03::Diff05: return "普通模式(无尽)";
    case GameDiff_QX03::Diff06: return "进阶模式(无尽)";
    case GameDiff_QX03::Diff07: return "困难模式(无尽)";
  }
  // Reached by a value cast from outside the enumerators, since the switch has no default.
  return "";
}

// Relies on the numbering: Diff04 gives false and Diff05 true, so a difficulty added above 4
// counts as endless.
bool IsEndless(GameDiff_QX03 diff) { return static_cast<int>(diff) >= 5; }

ItemTypeInfo InfoOf(GameItemType_QX03 type) {
  const rules::KindInfo info = rules::InfoOfKind(static_cast<int>(type));
  return {info.steps, info.score};
}

}  // namespace game
