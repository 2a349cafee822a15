#pragma once
// The game's one generator and the range reduction every draw goes through. The generator is
// fixed by the C++ standard bit for bit; the standard library's distributions are not (the
// desktop's and the web's C++ libraries reduce a draw to a range differently), so the reduction
// is ours. It gives exactly what the desktop's library (libstdc++, Lemire's method on 64 bits)
// gives, so a seed deals the same game on every build and as it always has.
#include <cstdint>
#include <random>
#include <string>

namespace game::rules {

using Generator = std::mt19937_64;

// A uniform integer in [a, b); a when the range is empty.
int Roll(Generator& generator, int a, int b);

// The generator's state as text (the standard's stream form) and back. Parsing fails on text
// that is not a state, and on a state the generator never reaches from a seed: all zeros, which
// draws nothing but zeros.
std::string StateText(const Generator& generator);
bool ParseState(const std::string& text, Generator* out);
bool IsReachable(const Generator& generator);

}  // namespace game::rules
