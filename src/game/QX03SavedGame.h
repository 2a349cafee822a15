#pragma once
// A game in progress as it stood after its last completed step: the model of the game
// (rules::Game) encoded in the game's own binary encoding (a contract class of the data
// framework). Lists are flat numbers so the file stays small and plain. Encode and Decode are
// the one place that maps the two; Decode refuses what rules::Invalid refuses.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/serializer/ClassInfo.h"
#include "engine/serializer/Collections.h"
#include "rules/Game.h"
#include "rules/Replay.h"

namespace game {

struct QX03SavedGame {
  static const ProtoBuf::ClassInfo& Class();
  // 2: the whole model (the best and open index from before the game); 1 lacked them.
  static constexpr std::int32_t kVersion = 2;
  static constexpr int kLaneFields = 3;      // kind, row, countdown
  static constexpr int kCustomerFields = 5;  // present, id, patience, face, called the next one

  std::int32_t version = kVersion;
  std::int32_t diff = 1;
  std::int32_t gridNum = 0;
  std::int32_t lineNum = 0;
  std::optional<std::vector<std::int32_t>> lanes;
  std::optional<std::vector<std::int32_t>> skewer;
  std::optional<std::vector<std::int32_t>> customers;  // one group per slot
  std::int32_t nowPlayerId = 0;
  std::int32_t playerId = 0;
  std::int32_t maxPlayerNum = 0;
  std::int32_t playerNum = 0;
  std::int32_t playerCmpNum = 0;
  std::int32_t createPlayerNum = 0;
  std::int32_t score = 0;
  std::int32_t hintsLeft = 0;
  std::int32_t noviceIndex = -1;  // -1: the tutorial is not on view
  std::int32_t noviceStep = 0;
  ProtoBuf::NullableString generator;
  // The best score stored when the game began, so "New best!" after Continue compares with
  // that; -1 in files written before it was kept.
  std::int32_t bestBefore = -1;
  std::int32_t unlockIndex = -1;  // the open index of the difficulty list when the game began
  // The game's record so far (JSON, as in the replays folder), so a continued game's replay
  // still starts where the game began.
  ProtoBuf::NullableString record;
  std::int32_t undosLeft = -1;                    // -1 in files written before undo
  std::optional<std::vector<std::int32_t>> gone;  // moods of the customers who have gone
  std::int32_t dailyDay = 0;                      // the day of today's deal, 0 for another game
};

// The stored best and open index, for a file of version 1 that did not keep them.
struct SavedGameDefaults {
  std::function<std::int32_t(int diff)> bestOf;
  std::int32_t unlockIndex = 0;
};
QX03SavedGame Encode(const rules::Game& game, const rules::Record* record = nullptr);
// The record a saved game kept, none when it kept none or it does not read.
std::optional<rules::Record> RecordOf(const QX03SavedGame& saved);
// The game, or none with why (one line's worth) when the file holds no game play can reach.
std::optional<rules::Game> Decode(const QX03SavedGame& saved, const SavedGameDefaults& defaults, std::string* why);

}  // namespace game
