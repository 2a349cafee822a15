#pragma once
// Today's deal: one seeded game a day, the same for every player on every build. The day is the
// UTC calendar day, so players everywhere share it; its seed comes from the date alone.
#include <cstdint>

#include "rules/Dice.h"

namespace game::rules {

inline constexpr int kDailyDifficulty = 2;  // Normal: three customers, three lanes

struct Day {
  int year = 2000, month = 1, day = 1;
  bool operator==(const Day&) const = default;
};

// YYYYMMDD, and back; IsDay checks a number names a real calendar day.
std::int32_t DayNumber(const Day& day);
bool IsDay(std::int32_t number);
Day DayOf(std::int32_t number);
// The day after.
Day NextDay(const Day& day);
// The seed of a day's deal, and its generator.
std::uint64_t DailySeed(std::int32_t dayNumber);
Generator DailyGenerator(std::int32_t dayNumber);

// The run of days in a row with a deal played, once `today`'s is counted: it goes on from
// yesterday's, starts again after a gap, and a day counts once.
std::int32_t StreakAfter(std::int32_t lastDay, std::int32_t streak, std::int32_t today);

}  // namespace game::rules
