/*
 * Loads a customer from the rules model; until Init runs, maxHp_ is 0 and hpScale gives 0.
 */
#include "game/QX03PlayerData.h"

namespace game {

void QX03PlayerData::Init(const rules::Customer& value) {
  id_ = value.id;
  maxHp_ = rules::kFullPatience;
  nowHp = value.nowHp;
  headIndex = value.headIndex;
}

std::int32_t QX03PlayerData::hpScale() const { return maxHp_ == 0 ? 0 : rules::Multiplier(nowHp); }

}  // namespace game
