/*
 * Turns dates into YYYYMMDD numbers and back, mixes such a number into the seed of the day's
 * generator, and counts runs of consecutive days. The conversions check nothing, so a doubtful
 * number has to pass IsDay before NextDay may use its parts.
 */
#include "rules/Daily.h"

namespace game::rules {

namespace {
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}
}  // namespace

std::int32_t DayNumber(const Day& d) { return d.year * 10000 + d.month * 100 + d.day; }

Day DayOf(std::int32_t n) { return {n / 10000, n / 100 % 100, n % 100}; }

bool IsDay(std::int32_t n) {
  const Day d = DayOf(n);
  // The month is tested before DaysIn, which indexes its table with month - 1; month 13 would read
  // past the end.
  return d.year >= 2000 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= DaysIn(d.year, d.month);
}

Day NextDay(const Day& d) {
  if (d.day < DaysIn(d.year, d.month)) return {d.year, d.month, d.day + 1};
  if (d.month < 12) return {d.year, d.month + 1, 1};
  return {d.year + 1, 1, 1};
}

std::uint64_t DailySeed(std::int32_t dayNumber) {
  // SplitMix64 of the date: neighbouring days deal unrelated games.
  std::uint64_t z = static_cast<std::uint64_t>(dayNumber) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Generator DailyGenerator(std::int32_t dayNumber) { return Generator(DailySeed(dayNumber)); }

std::int32_t StreakAfter(std::int32_t lastDay, std::int32_t streak, std::int32_t today) {
  if (lastDay == today) return streak;
  // 20240228 leads to 20240229 and 20231231 to 20240101. A lastDay that is no date, such as 0,
  // starts a new run.
  if (IsDay(lastDay) && DayNumber(NextDay(DayOf(lastDay))) == today) return streak + 1;
  return 1;
}

}  // namespace game::rules
