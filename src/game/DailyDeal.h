#pragma once
// Today's deal as the player keeps it: the day's result (the first finished game of the day
// counts, later ones do not), the run of days in a row, and the text that shares a result.
#include <cstdint>
#include <string>

#include "rules/Game.h"

namespace game::DailyDeal {

// The preference keys.
inline constexpr const char* kLastDay = "qx03_daily_day";      // YYYYMMDD of the last day counted
inline constexpr const char* kLastScore = "qx03_daily_score";  // that day's result
inline constexpr const char* kStreak = "qx03_daily_streak";

std::int32_t Today();
// "2027-01-04" for 20270104.
std::string DateText(std::int32_t dayNumber);
bool PlayedToday();
// The run as of today: it stands while yesterday's or today's deal was played, else 0.
std::int32_t Streak();
// A finished deal of `day`: counted when it is the first of that day.
void Count(const rules::Game& finished);
// "Skewers — Today's deal 2027-01-04\nNormal · 1240 points · 2 skewers\n😄🙂😠", in the
// player's language: one face per customer, in the mood they left in.
std::string ShareText(const rules::Game& game);

}  // namespace game::DailyDeal
