#pragma once
// The one random generator of the program: uniform integers in [a, b).
// Seeded from the clock unless a seed is given (--seed), so runs can be replayed.
#include <cstdint>
#include <string>

namespace platform::Random {
void Seed(std::uint64_t seed);
void SeedFromClock();
// Uniform integer in [a, b); a when b <= a.
int Range(int a, int b);
// Uniform float in [a, b].
float RangeFloat(float a, float b);
// The generator's whole state as text, and back: a resumed game draws what it would have drawn.
// LoadState leaves the generator as it was and yields false for text that is not a state.
std::string SaveState();
bool LoadState(const std::string& state);
// Whether LoadState would take the text.
bool IsState(const std::string& state);
}  // namespace platform::Random
