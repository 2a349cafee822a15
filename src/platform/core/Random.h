#pragma once
// The one random generator of the program: uniform integers in [a, b).
// Seeded from the clock unless a seed is given (--seed), so runs can be replayed.
#include <cstdint>

namespace platform::Random {
void Seed(std::uint64_t seed);
void SeedFromClock();
// Uniform integer in [a, b); a when b <= a.
int Range(int a, int b);
// Uniform float in [a, b].
float RangeFloat(float a, float b);
}  // namespace platform::Random
