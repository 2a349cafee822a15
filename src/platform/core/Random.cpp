/*
 * Draws numbers from one 64-bit Mersenne Twister, built from the steady clock on first use and
 * shared by the seeding, drawing and text save and restore functions.
 */
#include "platform/core/Random.h"

#include <chrono>
#include <optional>
#include <random>
#include <sstream>

namespace platform::Random {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 gen(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return gen;
}
}  // namespace

void Seed(std::uint64_t seed) { Generator().seed(seed); }
void SeedFromClock() {
  Generator().seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}
int Range(int a, int b) {
  if (b <= a) return a;
  // The distribution includes both ends, so b - 1 keeps b out: Range(0, 3) yields 0, 1 or 2.
  std::uniform_int_distribution<long long> dist(a, static_cast<long long>(b) - 1);
  return static_cast<int>(dist(Generator()));
}
std::string SaveState() {
  std::ostringstream out;
  out << Generator();
  return out.str();
}
namespace {
// Reads into a separate generator, so rejected text leaves the shared one as it was.
std::optional<std::mt19937_64> Parse(const std::string& state) {
  std::istringstream in(state);
  std::mt19937_64 parsed;
  in >> parsed;
  if (in.fail()) return std::nullopt;
  in >> std::ws;
  // White space after the state is accepted, other text is not.
  if (!in.eof()) return std::nullopt;
  return parsed;
}
}  // namespace
bool LoadState(const std::string& state) {
  const auto parsed = Parse(state);
  if (parsed) Generator() = *parsed;
  return parsed.has_value();
}
bool IsState(const std::string& state) { return Parse(state).has_value(); }
float RangeFloat(float a, float b) {
  if (b <= a) return a;
  std::uniform_real_distribution<float> dist(a, b);
  return dist(Generator());
}
}  // namespace platform::Random
