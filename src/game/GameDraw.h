#pragma once
// The rules' draws come from the game's one generator, in the order the rules make them.
#include "game/rules/Draw.h"
#include "platform/core/Random.h"

namespace game {

inline rules::Draw GameDraw() {
  return [](int a, int b) { return platform::Random::Range(a, b); };
}

}  // namespace game
