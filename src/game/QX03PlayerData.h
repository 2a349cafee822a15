#pragma once
// One customer: arrival order, patience and face, as the rules core keeps them. Mood and score
// multiplier follow from the patience, five points per mood (rules::Mood, rules::Multiplier).
#include <cstdint>

#include "rules/Customer.h"

namespace game {

class QX03PlayerData {
 public:
  std::int32_t id() const { return id_; }
  std::int32_t maxHp() const { return maxHp_; }
  std::int32_t nowHp = 0;
  std::int32_t headIndex = 1;  // face 1, 2 or 3

  // The customer as the rules hold her.
  void Init(const rules::Customer& value);
  // The customer as the rules hold it; calledNext lives on the slot.
  rules::Customer Rules(bool calledNext) const { return {id_, nowHp, headIndex, calledNext}; }

  // Score multiplier: 5 at patience 21–25 down to 1 at 1–5, 0 at 0 or less.
  std::int32_t hpScale() const;
  // Mood: 1 at patience 21–25 up to 5 at 1–5, 6 at 0 or less.
  std::int32_t State() const { return rules::Mood(nowHp); }

 private:
  std::int32_t id_ = 0;
  std::int32_t maxHp_ = 0;
};

}  // namespace game
