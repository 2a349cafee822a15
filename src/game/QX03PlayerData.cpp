#include "game/QX03PlayerData.h"

#include <cmath>

#include "game/QX03GameConfig.h"
#include "platform/core/Random.h"

namespace game {

void QX03PlayerData::Init(std::int32_t value) {
  id_ = value;
  maxHp_ = static_cast<std::int32_t>(std::ceil(QX03GameConfig::changeStateStep * 5.0f));
  nowHp = maxHp_;
  headIndex = platform::Random::Range(1, 4);
}

std::int32_t QX03PlayerData::hpScale() const {
  if (maxHp_ == 0) return 0;
  const float ratio = static_cast<float>(nowHp) / static_cast<float>(maxHp_);
  return static_cast<std::int32_t>(std::ceil(ratio * QX03GameConfig::changeStateStep));
}

std::int32_t QX03PlayerData::State() const {
  return 6 - static_cast<std::int32_t>(std::ceil(static_cast<float>(nowHp) / QX03GameConfig::changeStateStep));
}

}  // namespace game
