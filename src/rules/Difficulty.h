#pragma once
// What each difficulty plays: lanes, rows and customers per game, the tutorial on Easy, and
// what finishing a game opens in the difficulty list.
#include <cstdint>
#include <vector>

namespace game::rules {

inline constexpr int kDifficulties = 7;  // 1 Easy … 4 Hard, 5 to 7 their endless forms
inline constexpr std::int32_t kEndless = INT32_MAX;
// The stored index of the highest open entry of the difficulty list after a Hard game: every
// entry, endless ones included.
inline constexpr int kEverythingOpen = 99;

struct DifficultyParams {
  std::int32_t maxPlayerNum;  // customers per game, kEndless for the endless forms
  std::int32_t lineNum;       // lanes
  std::int32_t gridNum;       // rows
  bool tutorial;              // the tutorial shows and its fixed deals are dealt
  bool operator==(const DifficultyParams&) const = default;
};

bool IsDifficulty(int diff);
// The table; Easy's row for anything out of range (callers check IsDifficulty first).
DifficultyParams ParamsOf(int diff);

// A finished game that served anyone raises the stored open index to the difficulty played
// (Hard opens everything); the entries it newly opens, as difficulties, for the result panel.
struct Unlock {
  int index;                      // the stored index from now on
  std::vector<int> difficulties;  // the difficulties opened by this game
  bool operator==(const Unlock&) const = default;
};
Unlock UnlockAfter(int diff, bool servedAny, int storedIndex);

}  // namespace game::rules
