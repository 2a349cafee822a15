#pragma once
// Difficulty of a game. The value names are part of the stored best-score keys.
#include <cstdint>
#include <string>

namespace game {

enum class GameDiff_QX03 : std::int32_t {
  Diff01 = 1,  // Easy (also the tutorial)
  Diff02 = 2,  // Normal
  Diff03 = 3,  // Advance
  Diff04 = 4,  // Hard
  Diff05 = 5,  // Normal, endless
  Diff06 = 6,  // Advance, endless
  Diff07 = 7,  // Hard, endless
};
inline constexpr int kDiffCount = 7;

// "Diff01" … "Diff07"; "Diff" + the value for anything out of range.
std::string DiffName(GameDiff_QX03 diff);
// Title key of the difficulty ("简单模式" …); localised through the language table.
std::string DiffTitleKey(GameDiff_QX03 diff);
bool IsEndless(GameDiff_QX03 diff);

}  // namespace game
