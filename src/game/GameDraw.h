#pragma once
// The rules' draws come from the game's one generator, in the order the rules make them.
#include "platform/core/Random.h"
#include "rules/Draw.h"

namespace game {

inline rules::Draw GameDraw() {
  return [](int a, int b) { return platform::Random::Range(a, b); };
}

}  // namespace game
