#include "engine/serializer/Decimal.h"

#include <algorithm>
#include <limits>

namespace ProtoBuf {

Decimal Decimal::FromHundredths(int64_t n) {
  Decimal d;
  // One hundredth is 10,000,000 units, so n = 1250 gives 12,500,000,000 units, which is 12.5.
  d.units_ = static_cast<__int128>(n) * (kUnitsPerOne / 100);
  return d;
}

std::optional<Decimal> Decimal::Parse(const std::string& text) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative || (!text.empty() && text[0] == '+')) ++i;
  __int128 units = 0;
  int digits = 0;
  // -1 means no point seen yet; a second point then fails the digit check below.
  int decimals = -1;
  constexpr __int128 kLimit = std::numeric_limits<__int128>::max() / 10;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    // A tenth decimal is refused, even a zero, since there is no unit for it.
    if (decimals >= kDecimalPlaces || units > kLimit) return std::nullopt;
    units = units * 10 + (c - '0');
    ++digits;
    if (decimals >= 0) ++decimals;
  }
  // Refuses "", "-" and "."; "5." and ".5" both pass.
  if (digits == 0) return std::nullopt;
  // Scales up to billionths: "12.5" arrives as 125 with one decimal, and eight more factors of ten
  // make 12,500,000,000.
  for (int k = std::max(decimals, 0); k < kDecimalPlaces; ++k) {
    if (units > kLimit) return std::nullopt;
    units *= 10;
  }
  Decimal d;
  d.units_ = negative ? -units : units;
  return d;
}

std::optional<int64_t> Decimal::HundredthsTruncated() const {
  // -1.239 is -1,239,000,000 units and gives -123, not -124.
  const __int128 hundredths = units_ / (kUnitsPerOne / 100);  // division truncates toward zero
  if (hundredths > std::numeric_limits<int64_t>::max() || hundredths < std::numeric_limits<int64_t>::min())
    return std::nullopt;
  return static_cast<int64_t>(hundredths);
}

double Decimal::ToDouble() const { return static_cast<double>(units_) / static_cast<double>(kUnitsPerOne); }

std::string Decimal::ToString() const {
  // Negated as unsigned, because the lowest signed value has no positive counterpart.
  unsigned __int128 magnitude = units_ < 0 ? -static_cast<unsigned __int128>(units_) : units_;
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude > 0);
  // Pads to ten digits so that one is left for the whole part: 0.001 is 1000000, becomes
  // 0001000000, and splits into "0" and "001000000".
  if (digits.size() <= static_cast<size_t>(kDecimalPlaces))
    digits.insert(0, static_cast<size_t>(kDecimalPlaces) + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - kDecimalPlaces);
  std::string fraction = digits.substr(digits.size() - kDecimalPlaces);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string out = units_ < 0 ? "-" : "";
  out += whole;
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

}  // namespace ProtoBuf
