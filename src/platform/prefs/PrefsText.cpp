/*
 * Turns the text of a preference file into JSON and accepts it only if every entry passes a type
 * and range check; one bad entry rejects the whole text.
 */
#include "platform/prefs/PrefsText.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {
namespace {
using json = nlohmann::json;

// The file holds nothing but entries of the known shape, so no depth beyond entry → value.
constexpr int kMaxDepth = 2;

bool ValidEntry(const json& e) {
  if (!e.is_object() || e.size() != 2 || !e.contains("type") || !e.contains("value")) return false;
  const auto& t = e["type"];
  const auto& v = e["value"];
  if (t == "int") {
    // Read as 64 bits before comparing, so 2147483648 is refused instead of wrapping to a negative
    // int.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    const std::int64_t n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
  }
  if (t == "float") return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
  return t == "string" && v.is_string();
}

}  // namespace

std::optional<json> ParsePrefsText(const std::string& text, std::string* why) {
  bool tooDeep = false;
  json parsed = json::parse(
      text,
      [&](int depth, json::parse_event_t, json&) {
        // Returning false only drops the value being read, so the flag is what makes it a failure.
        // A key inside an entry's value arrives at depth 3; an empty object there starts at depth
        // 2 and is left to ValidEntry.
        if (depth > kMaxDepth) tooDeep = true;
        return depth <= kMaxDepth;
      },
      false);
  if (tooDeep) {
    *why = "nested too deeply";
    return std::nullopt;
  }
  if (parsed.is_discarded() || !parsed.is_object()) {
    *why = "not a JSON object";
    return std::nullopt;
  }
  for (auto& [key, entry] : parsed.items())
    if (!ValidEntry(entry)) {
      *why = "bad entry for key " + key;
      return std::nullopt;
    }
  return parsed;
}

}  // namespace platform
