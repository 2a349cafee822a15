#pragma once
// A calendar date and time of day to the millisecond, as the encoding stores it. No time zone
// or kind: the encoding keeps none, so the type does not pretend to.
#include <compare>
#include <cstdint>
#include <string>

namespace ProtoBuf {

struct DateTime {
  uint16_t year = 1;
  uint16_t month = 1;
  uint16_t day = 1;
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t millisecond = 0;

  // Years 1 to 9999, a real calendar day, and a time of day below 24:00.
  bool IsValid() const;
  // "2024-03-05T06:07:08.009"
  std::string ToString() const;

  friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace ProtoBuf
