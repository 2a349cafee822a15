#pragma once
// The random draws the rules consume: a uniform integer in [a, b). The game passes its one
// generator, so a seeded game draws exactly what it always drew; tests pass their own.
#include <functional>

namespace game::rules {

using Draw = std::function<int(int a, int b)>;

}  // namespace game::rules
