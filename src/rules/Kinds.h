#pragma once
// The ingredient kinds as the rules see them: kind 1 to 14, each with its countdown (which is
// also its jump in rows) and its base score.
namespace game::rules {

inline constexpr int kKindCount = 14;

struct KindInfo {
  int steps;  // countdown start and jump, in rows
  int score;  // base score
};

// Countdown and score of kind 1 to 14; {0, 0} for any other value.
KindInfo InfoOfKind(int kind);

}  // namespace game::rules
