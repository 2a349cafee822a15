#pragma once
// The exact base-10 number of the contract classes: a 128-bit count of billionths, so sums of
// money-like values never pick up binary rounding. Range about ±1.7e29, nine decimal places.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace ProtoBuf {

class Decimal {
 public:
  static constexpr int kDecimalPlaces = 9;

  constexpr Decimal() = default;
  constexpr Decimal(int64_t whole)
      : units_(static_cast<__int128>(whole) * kUnitsPerOne) {}  // NOLINT: implicit like a number
  // n hundredths, exactly (the encoding's form).
  static Decimal FromHundredths(int64_t n);
  // Parses "-12.345": optional sign, digits, optional point and up to nine decimals.
  static std::optional<Decimal> Parse(const std::string& text);

  // value × 100, truncated toward zero; nothing when that does not fit in int64.
  std::optional<int64_t> HundredthsTruncated() const;
  double ToDouble() const;
  // Shortest exact decimal text ("12.5", "-3", "0.001").
  std::string ToString() const;

  friend constexpr auto operator<=>(const Decimal&, const Decimal&) = default;

 private:
  static constexpr __int128 kUnitsPerOne = 1'000'000'000;
  __int128 units_ = 0;
};

}  // namespace ProtoBuf
