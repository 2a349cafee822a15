#pragma once
// One customer: arrival order, patience and face. Mood and score multiplier follow from the
// patience, five points per mood.
#include <cstdint>

namespace game {

class QX03PlayerData {
 public:
  std::int32_t id() const { return id_; }
  std::int32_t maxHp() const { return maxHp_; }
  std::int32_t nowHp = 0;
  std::int32_t headIndex = 1;  // face 1, 2 or 3

  // id = value, full patience, a random face.
  void Init(std::int32_t value);

  // Score multiplier: 5 at patience 21–25 down to 1 at 1–5, 0 at 0 or less.
  std::int32_t hpScale() const;
  // Mood: 1 at patience 21–25 up to 5 at 1–5, 6 at 0 or less.
  std::int32_t State() const;

 private:
  std::int32_t id_ = 0;
  std::int32_t maxHp_ = 0;
};

}  // namespace game
