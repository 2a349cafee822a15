#pragma once
// Customers as plain data: patience, face and mood, and the counter's queue of slots with the
// ids and counts of a game. The customer with the smallest id present is the one being served.
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/Draw.h"

namespace game::rules {

inline constexpr std::int32_t kFullPatience = 25;
inline constexpr std::int32_t kPatiencePerMood = 5;
inline constexpr std::int32_t kNoCustomer = INT32_MAX;

struct Customer {
  std::int32_t id = 0;
  std::int32_t nowHp = kFullPatience;
  std::int32_t headIndex = 1;  // face 1, 2 or 3
  bool calledNext = false;     // this customer has already called the next one
  bool operator==(const Customer&) const = default;
};

// A new customer with full patience and a drawn face.
Customer NewCustomer(std::int32_t id, const Draw& draw);
// Mood: 1 at patience 21–25 up to 5 at 1–5, 6 at 0 or less.
std::int32_t Mood(std::int32_t nowHp);
// Score multiplier: 5 at patience 21–25 down to 1 at 1–5, 0 at 0 or less.
std::int32_t Multiplier(std::int32_t nowHp);
// Patience below a fifth of the full: the warning shows and the mark does not.
bool InWarning(std::int32_t nowHp);
// Whether a waiting customer with this patience calls the next one now (chance 2 in nowHp);
// draws only from patience 19 down.
bool CallsNext(std::int32_t nowHp, const Draw& draw);

// The counter: slots in order (empty or one customer) and the game's customer counts.
struct Customers {
  std::vector<std::optional<Customer>> slots;
  std::int32_t nowPlayerId = 0;  // the customer being served, kNoCustomer when none
  std::int32_t playerId = 0;     // id of the next customer created
  std::int32_t maxPlayerNum = kNoCustomer;
  std::int32_t playerNum = 0;        // customers who left, served or not
  std::int32_t playerCmpNum = 0;     // customers served
  std::int32_t createPlayerNum = 0;  // customers created
  bool operator==(const Customers&) const = default;
};

// The customer being served, or none.
const Customer* Served(const Customers& customers);
// The smallest id present, kNoCustomer when every slot is empty.
std::int32_t SmallestId(const Customers& customers);

}  // namespace game::rules
