#pragma once
// The one random generator of the program: uniform integers in [a, b).
// Seeded from the clock unless a seed is given (--seed), so runs can be replayed. Draws go
// through the rules' own range reduction, so a seed draws the same on every build.
#include <cstdint>
#include <string>

#include "rules/Dice.h"

namespace platform::Random {
void Seed(std::uint64_t seed);
void SeedFromClock();
// Uniform integer in [a, b); a when b <= a.
int Range(int a, int b);
// The generator as it stands, and setting it (a game hands back where its draws have reached).
const game::rules::Generator& State();
void SetState(const game::rules::Generator& state);
// The generator's whole state as text, and back: a resumed game draws what it would have drawn.
// LoadState leaves the generator as it was and yields false for text that is not a state the
// generator can reach.
std::string SaveState();
bool LoadState(const std::string& state);
// Whether LoadState would take the text.
bool IsState(const std::string& state);
}  // namespace platform::Random
