#include "platform/core/Random.h"

#include <chrono>
#include <random>

namespace platform::Random {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 gen(static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  return gen;
}
}  // namespace

void Seed(std::uint64_t seed) { Generator().seed(seed); }
void SeedFromClock() {
  Generator().seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}
int Range(int a, int b) {
  if (b <= a) return a;
  std::uniform_int_distribution<long long> dist(a, static_cast<long long>(b) - 1);
  return static_cast<int>(dist(Generator()));
}
float RangeFloat(float a, float b) {
  if (b <= a) return a;
  std::uniform_real_distribution<float> dist(a, b);
  return dist(Generator());
}
}  // namespace platform::Random
