/*
 * Checks and formats date fields that are plain numbers and may hold impossible values; ToString
 * does not check them.
 */
#include "engine/serializer/DateTime.h"

#include <chrono>
#include <cstdio>

namespace ProtoBuf {

bool DateTime::IsValid() const {
  if (year < 1 || year > 9999) return false;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not. Second 60 is
  // refused.
  return date.ok() && hour < 24 && minute < 60 && second < 60 && millisecond < 1000;
}

std::string DateTime::ToString() const {
  char text[64];
  std::snprintf(text, sizeof text, "%04u-%02u-%02uT%02u:%02u:%02u.%03u", unsigned(year), unsigned(month), unsigned(day),
                unsigned(hour), unsigned(minute), unsigned(second), unsigned(millisecond));
  return text;
}

}  // namespace ProtoBuf
