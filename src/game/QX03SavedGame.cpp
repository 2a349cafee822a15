/*
 * Flattens a running rules::Game into lists of numbers and builds it up again. Encode copies the
 * model without checking it; Decode checks the version and the list shapes before it reads, fills
 * a local game, and hands it out only after rules::Invalid has nothing against it. Older files
 * leave later fields at their defaults, which Decode replaces with fallback values. Decode does
 * not look at the stored record; RecordOf reads it on its own, so a damaged record does not stop
 * the game from loading.
 */
#include "game/QX03SavedGame.h"

#include <algorithm>

#include "game/ReplayFile.h"

namespace game {

// The member numbers identify the fields in stored files. A new field takes an unused number;
// changing or reusing one would make existing files read wrongly. The info is built once, on the
// first call.
const ProtoBuf::ClassInfo& QX03SavedGame::Class() {
  using ProtoBuf::ProtoMemberAttribute;
  static const ProtoBuf::ClassInfo info =
      ProtoBuf::ClassInfo::Of<QX03SavedGame>("QX03SavedGame", ProtoBuf::ProtoContractAttribute("QX03SavedGame"))
          .Field("version", &QX03SavedGame::version, ProtoMemberAttribute(1))
          .Field("diff", &QX03SavedGame::diff, ProtoMemberAttribute(2))
          .Field("gridNum", &QX03SavedGame::gridNum, ProtoMemberAttribute(3))
          .Field("lineNum", &QX03SavedGame::lineNum, ProtoMemberAttribute(4))
          .Field("lanes", &QX03SavedGame::lanes, ProtoMemberAttribute(5))
          .Field("skewer", &QX03SavedGame::skewer, ProtoMemberAttribute(6))
          .Field("customers", &QX03SavedGame::customers, ProtoMemberAttribute(7))
          .Field("nowPlayerId", &QX03SavedGame::nowPlayerId, ProtoMemberAttribute(8))
          .Field("playerId", &QX03SavedGame::playerId, ProtoMemberAttribute(9))
          .Field("maxPlayerNum", &QX03SavedGame::maxPlayerNum, ProtoMemberAttribute(10))
          .Field("playerNum", &QX03SavedGame::playerNum, ProtoMemberAttribute(11))
          .Field("playerCmpNum", &QX03SavedGame::playerCmpNum, ProtoMemberAttribute(12))
          .Field("createPlayerNum", &QX03SavedGame::createPlayerNum, ProtoMemberAttribute(13))
          .Field("score", &QX03SavedGame::score, ProtoMemberAttribute(14))
          .Field("hintsLeft", &QX03SavedGame::hintsLeft, ProtoMemberAttribute(15))
          .Field("noviceIndex", &QX03SavedGame::noviceIndex, ProtoMemberAttribute(16))
          .Field("noviceStep", &QX03SavedGame::noviceStep, ProtoMemberAttribute(17))
          .Field("generator", &QX03SavedGame::generator, ProtoMemberAttribute(18))
          .Field("bestBefore", &QX03SavedGame::bestBefore, ProtoMemberAttribute(19))
          .Field("unlockIndex", &QX03SavedGame::unlockIndex, ProtoMemberAttribute(20))
          .Field("record", &QX03SavedGame::record, ProtoMemberAttribute(21))
          .Field("undosLeft", &QX03SavedGame::undosLeft, ProtoMemberAttribute(22))
          .Field("gone", &QX03SavedGame::gone, ProtoMemberAttribute(23))
          .Field("dailyDay", &QX03SavedGame::dailyDay, ProtoMemberAttribute(24))
          .Build();
  return info;
}

std::optional<rules::Record> RecordOf(const QX03SavedGame& saved) {
  if (!saved.record) return std::nullopt;
  // With exceptions turned off a damaged text gives a discarded value instead of a throw.
  const nlohmann::json j = nlohmann::json::parse(*saved.record, nullptr, false);
  std::string why;
  return j.is_discarded() ? std::nullopt : ReplayFile::FromJson(j, &why);
}

QX03SavedGame Encode(const rules::Game& g, const rules::Record* record) {
  QX03SavedGame saved;
  saved.diff = g.nowDiff;
  saved.gridNum = g.gridNum();
  saved.lineNum = g.lineNum;
  saved.lanes.emplace();
  for (const rules::Lane& lane : g.board.lanes)
    saved.lanes->insert(saved.lanes->end(), {lane.kind, lane.row, lane.countdown});
  saved.skewer = g.board.skewer;
  saved.customers.emplace();
  // Empty places are written too, as five zeros, so a group's position is its slot number. A
  // customer with id 7, patience 12 and face 2 who has not called becomes 1, 7, 12, 2, 0.
  for (const auto& slot : g.customers.slots) {
    if (slot)
      saved.customers->insert(saved.customers->end(),
                              {1, slot->id, slot->nowHp, slot->headIndex, slot->calledNext ? 1 : 0});
    else
      saved.customers->insert(saved.customers->end(), QX03SavedGame::kCustomerFields, 0);
  }
  const rules::Customers& c = g.customers;
  saved.nowPlayerId = c.nowPlayerId;
  saved.playerId = c.playerId;
  saved.maxPlayerNum = c.maxPlayerNum;
  saved.playerNum = c.playerNum;
  saved.playerCmpNum = c.playerCmpNum;
  saved.createPlayerNum = c.createPlayerNum;
  saved.score = g.score;
  saved.hintsLeft = g.hintsLeft;
  saved.undosLeft = g.undosLeft;
  saved.gone = g.gone;
  saved.dailyDay = g.dailyDay;
  // -1 stands for a tutorial not on view, whatever index it holds.
  saved.noviceIndex = g.tutorial.shown ? g.tutorial.index : -1;
  saved.noviceStep = g.tutorial.step;
  saved.generator = rules::StateText(g.random);
  saved.bestBefore = g.bestBefore;
  saved.unlockIndex = g.unlockIndex;
  if (record) saved.record = ReplayFile::ToJson(*record).dump();
  return saved;
}

std::optional<rules::Game> Decode(const QX03SavedGame& s, const SavedGameDefaults& defaults, std::string* why) {
  if (s.version != 1 && s.version != QX03SavedGame::kVersion) {
    *why = "it is of version " + std::to_string(s.version) + ", not one this game reads";
    return std::nullopt;
  }
  // Whole groups are required because the loops below read ahead of i: 7 lane numbers leave 7 % 3
  // = 1 and are refused. gone may be missing, since older files lack it.
  if (!s.lanes || s.lanes->size() % QX03SavedGame::kLaneFields != 0 || !s.skewer || !s.customers ||
      s.customers->size() % QX03SavedGame::kCustomerFields != 0 || !s.generator) {
    *why = "a list is missing or cut short";
    return std::nullopt;
  }
  rules::Game g;
  g.nowDiff = s.diff;
  g.lineNum = s.lineNum;
  g.board.rows = s.gridNum;
  for (size_t i = 0; i < s.lanes->size(); i += QX03SavedGame::kLaneFields)
    g.board.lanes.push_back({(*s.lanes)[i], (*s.lanes)[i + 1], (*s.lanes)[i + 2]});
  g.board.skewer = *s.skewer;
  for (size_t i = 0; i < s.customers->size(); i += QX03SavedGame::kCustomerFields) {
    const std::int32_t* f = &(*s.customers)[i];
    if (f[0] != 0 && f[0] != 1) {
      *why = "a customer place is neither empty nor taken";
      return std::nullopt;
    }
    // This holds for empty places too, as the test comes before the two cases part.
    if (f[4] != 0 && f[4] != 1) {
      *why = "a customer's call is neither made nor not";
      return std::nullopt;
    }
    if (f[0] == 0)
      g.customers.slots.push_back(std::nullopt);
    else
      g.customers.slots.push_back(rules::Customer{f[1], f[2], f[3], f[4] == 1});
  }
  rules::Customers& c = g.customers;
  c.nowPlayerId = s.nowPlayerId;
  c.playerId = s.playerId;
  c.maxPlayerNum = s.maxPlayerNum;
  c.playerNum = s.playerNum;
  c.playerCmpNum = s.playerCmpNum;
  c.createPlayerNum = s.createPlayerNum;
  g.score = s.score;
  g.hintsLeft = s.hintsLeft;
  g.undosLeft = s.undosLeft >= 0 ? s.undosLeft : rules::kFreeUndos;
  // A file of the first version kept no moods: the customers who went count as content.
  constexpr std::int32_t kContent = 1;
  // A file holds at most a megabyte: as many customers as it could have listed.
  constexpr std::int32_t kMostGone = 1 << 20;
  // The range check has to come before the vector is made: a negative playerNum cast to size_t
  // would ask for a huge one. A playerNum of 3 gives moods 1, 1, 1.
  if (!s.gone && (s.playerNum < 0 || s.playerNum > kMostGone)) {
    *why = "the customer counts are out of range";
    return std::nullopt;
  }
  g.gone = s.gone ? *s.gone : std::vector<std::int32_t>(static_cast<size_t>(s.playerNum), kContent);
  g.dailyDay = s.dailyDay;
  if (s.noviceIndex < -1) {
    *why = "the tutorial's place is out of range";
    return std::nullopt;
  }
  // A stored -1 gives a hidden tutorial with index 0 and step 0; a stored 2 gives a shown one at
  // index 2 with its step.
  g.tutorial = rules::Tutorial{s.noviceIndex >= 0, std::max(0, s.noviceIndex), s.noviceIndex >= 0 ? s.noviceStep : 0};
  // Three sources in turn: the stored best, the caller's bestOf when it is set, otherwise 0.
  g.bestBefore = s.bestBefore >= 0 ? s.bestBefore : defaults.bestOf ? defaults.bestOf(s.diff) : 0;
  g.unlockIndex = s.unlockIndex >= 0 ? s.unlockIndex : defaults.unlockIndex;
  if (!rules::ParseState(*s.generator, &g.random)) {
    *why = "its random state is none the generator reaches";
    return std::nullopt;
  }
  // This runs last because it judges the finished model, so the fields have to be filled in by
  // now.
  if (std::string invalid = rules::Invalid(g); !invalid.empty()) {
    *why = invalid;
    return std::nullopt;
  }
  return g;
}

}  // namespace game
