/*
 * Works out what a customer's patience means for play and finds customers at the counter by id.
 * Nothing here changes the counter; callers pass state in and apply the results themselves.
 */
#include "rules/Customer.h"

#include <algorithm>
#include <cmath>

namespace game::rules {

Customer NewCustomer(std::int32_t id, const Draw& draw) { return Customer{id, kFullPatience, draw(1, 4), false}; }

// Both follow the single-precision rule of the game: patience over five, rounded up.
std::int32_t Mood(std::int32_t nowHp) {
  return 6 - static_cast<std::int32_t>(std::ceil(static_cast<float>(nowHp) / static_cast<float>(kPatiencePerMood)));
}

std::int32_t Multiplier(std::int32_t nowHp) {
  const float ratio = static_cast<float>(nowHp) / static_cast<float>(kFullPatience);
  // Patience 21 gives 0.84 × 5 = 4.2, rounded up to 5; patience 20 gives 4.
  return static_cast<std::int32_t>(std::ceil(ratio * static_cast<float>(kPatiencePerMood)));
}

bool InWarning(std::int32_t nowHp) { return nowHp < kFullPatience / 5; }

// The draw gives 0 to nowHp - 1, so patience 2 or 1 is certain to call.
bool CallsNext(std::int32_t nowHp, const Draw& draw) { return draw(0, nowHp) <= 1; }

const Customer* Served(const Customers& customers) {
  for (const auto& slot : customers.slots)
    if (slot && slot->id == customers.nowPlayerId) return &*slot;
  return nullptr;
}

std::int32_t SmallestId(const Customers& customers) {
  std::int32_t id = kNoCustomer;
  for (const auto& slot : customers.slots)
    if (slot) id = std::min(id, slot->id);
  return id;
}

}  // namespace game::rules
