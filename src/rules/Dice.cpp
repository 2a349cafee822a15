#include "rules/Dice.h"

#include <sstream>

namespace game::rules {

namespace {
// The high and low 64 bits of a × b, without a 128-bit type (wasm32 has none in hardware).
void Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t* high, std::uint64_t* low) {
  const std::uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xffffffffu, bHigh = b >> 32;
  const std::uint64_t ll = aLow * bLow, lh = aLow * bHigh, hl = aHigh * bLow, hh = aHigh * bHigh;
  const std::uint64_t middle = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
  *low = (middle << 32) | (ll & 0xffffffffu);
  *high = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
}

// A generator stuck in a state that is never reached from a seed would make the rejection loop
// below spin for ever; no reachable state rejects this often (each retry has a chance below
// range / 2^64).
constexpr int kMaxRetries = 64;
}  // namespace

int Roll(Generator& generator, int a, int b) {
  if (b <= a) return a;
  const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  std::uint64_t high = 0, low = 0;
  Multiply(generator(), range, &high, &low);
  if (low < range) {
    const std::uint64_t threshold = (0 - range) % range;
    for (int retry = 0; low < threshold && retry < kMaxRetries; ++retry) Multiply(generator(), range, &high, &low);
  }
  return static_cast<int>(a + static_cast<std::int64_t>(high));
}

std::string StateText(const Generator& generator) {
  std::ostringstream out;
  out << generator;
  return out.str();
}

bool ParseState(const std::string& text, Generator* out) {
  std::istringstream in(text);
  Generator parsed;
  in >> parsed;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof() || !IsReachable(parsed)) return false;
  *out = parsed;
  return true;
}

bool IsReachable(const Generator& generator) {
  // Seeding never leaves every word of the state zero, and the recurrence keeps it so.
  Generator probe = generator;
  for (int i = 0; i < 400; ++i)
    if (probe() != 0) return true;
  return false;
}

}  // namespace game::rules
