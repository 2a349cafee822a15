#include "game/SavedGameFile.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/io/FileManage.h"
#include "engine/serializer/Serializer.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/core/Random.h"
#include "platform/prefs/AtomicFile.h"
#include "rules/Customer.h"
#include "rules/Kinds.h"

namespace game::SavedGameFile {

namespace {
constexpr int kMaxLanes = 5;
constexpr int kMaxRows = 30;
constexpr int kMaxClimb = 7;  // a jump of six and a nudge past the last row

bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

void MoveAside(const std::string& why) {
  const std::string path = Path();
  const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  const std::string aside = path + ".broken-" + std::to_string(stamp);
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  platform::Log::Error(
      "Saved game: " + why + "; " +
      (error ? "could not move it aside (" + error.message() + "), removed it" : "kept aside as " + aside));
  if (error) std::filesystem::remove(path, error);
}
}  // namespace

std::string Path() { return platform::System::PersistentDataPath() + "savedgame.bin"; }

bool Exists() {
  std::error_code error;
  return std::filesystem::is_regular_file(Path(), error);
}

bool Write(const QX03SavedGame& game) {
  std::string error;
  try {
    const engine::Bytes bytes = ProtoBuf::Serializer::Serialize(game);
    if (platform::WriteFileAtomically(Path(), std::string(bytes.begin(), bytes.end()), &error)) return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  platform::Log::Error("Saved game: could not write " + Path() + ": " + error);
  return false;
}

std::optional<QX03SavedGame> Read(size_t slots) {
  if (!Exists()) return std::nullopt;
  const std::optional<engine::Bytes> bytes =
      engine::FileManage::ReadBytes(Path(), engine::FileManage::DirectoryType::UNKNOWN);
  if (!bytes || bytes->empty()) {
    MoveAside("the file is empty or unreadable");
    return std::nullopt;
  }
  const auto game = ProtoBuf::Serializer::Deserialize<QX03SavedGame>(*bytes);
  if (!game || !IsPlayable(*game, slots)) {
    MoveAside("the file does not hold a playable game");
    return std::nullopt;
  }
  return *game;
}

void Delete() {
  // Through the same durable path as the writes: a page's copy of the data folder loses it too.
  std::string error;
  if (!platform::RemoveFileDurably(Path(), &error)) platform::Log::Error("Saved game: " + error);
}

bool IsPlayable(const QX03SavedGame& g, size_t slots) {
  if (g.version != QX03SavedGame::kVersion || !InRange(g.diff, 1, 7) || !InRange(g.lineNum, 2, kMaxLanes) ||
      !InRange(g.gridNum, 1, kMaxRows))
    return false;
  if (!g.lanes || g.lanes->size() != static_cast<size_t>(g.lineNum * QX03SavedGame::kLaneFields)) return false;
  for (size_t i = 0; i < g.lanes->size(); i += QX03SavedGame::kLaneFields) {
    const std::int32_t kind = (*g.lanes)[i], row = (*g.lanes)[i + 1], countdown = (*g.lanes)[i + 2];
    if (!InRange(kind, 1, rules::kKindCount) || !InRange(row, 0, g.gridNum + kMaxClimb) ||
        !InRange(countdown, 1, rules::InfoOfKind(kind).steps))
      return false;
  }
  if (!g.skewer || g.skewer->size() != 5) return false;
  for (std::int32_t kind : *g.skewer)
    if (!InRange(kind, 1, rules::kKindCount)) return false;
  if (!g.customers || g.customers->size() != slots * QX03SavedGame::kCustomerFields) return false;
  bool servedPresent = false;
  for (size_t i = 0; i < g.customers->size(); i += QX03SavedGame::kCustomerFields) {
    const auto* c = &(*g.customers)[i];
    if (!InRange(c[0], 0, 1)) return false;
    if (c[0] == 0) continue;
    if (!InRange(c[1], 0, g.playerId - 1) || !InRange(c[2], 1, rules::kFullPatience) || !InRange(c[3], 1, 3) ||
        !InRange(c[4], 0, 1))
      return false;
    servedPresent = servedPresent || c[1] == g.nowPlayerId;
  }
  if (!servedPresent && g.nowPlayerId != rules::kNoCustomer) return false;
  if (g.maxPlayerNum < 1 || !InRange(g.createPlayerNum, 0, g.maxPlayerNum) || g.playerId != g.createPlayerNum ||
      !InRange(g.playerNum, 0, g.createPlayerNum) || !InRange(g.playerCmpNum, 0, g.playerNum) || g.score < 0 ||
      g.hintsLeft < 0 || !InRange(g.noviceIndex, -1, 1))
    return false;
  return g.generator && platform::Random::IsState(*g.generator);
}

}  // namespace game::SavedGameFile
