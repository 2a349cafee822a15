/*
 * Puts game records into JSON, reads them back with checks, and keeps a limited number of them as
 * files. Write goes through ToJson to a new file in Folder and then removes the oldest; Read loads
 * a file up to kMaxBytes, parses it and hands it to FromJson. MoveName and MoveOf have to agree on
 * every name, or a written record would be refused on reading.
 */
#include "game/ReplayFile.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/Log.h"
#include "platform/System.h"
#include "platform/files/ReadFileCapped.h"
#include "platform/prefs/AtomicFile.h"
#include "rules/Daily.h"

namespace game::ReplayFile {

namespace {
using json = nlohmann::json;
using Kind = rules::Move::Kind;
// FromJson accepts this number alone, so raising it shuts out the records already written.
constexpr int kFormat = 1;
constexpr const char* kPrefix = "game-";

std::string MoveName(const rules::Move& move) {
  switch (move.kind) {
    case Kind::Press: return move.lane == rules::Press::kNext ? "Next" : "Arrow" + std::to_string(move.lane);
    case Kind::ReadNotice: return "MsgOK";
    case Kind::Hint: return "Hint";
    case Kind::VideoHint: return "VideoHint";
    case Kind::Undo: return "Undo";
    case Kind::VideoUndo: return "VideoUndo";
  }
  return "";
}

std::optional<rules::Move> MoveOf(const std::string& name) {
  if (name == "Next") return rules::Move{Kind::Press, rules::Press::kNext};
  if (name == "MsgOK") return rules::Move{Kind::ReadNotice};
  if (name == "Hint") return rules::Move{Kind::Hint};
  if (name == "VideoHint") return rules::Move{Kind::VideoHint};
  if (name == "Undo") return rules::Move{Kind::Undo};
  if (name == "VideoUndo") return rules::Move{Kind::VideoUndo};
  // The length and digit tests limit the lane to 0 through 4: Arrow3 gives lane 3, while Arrow5
  // and Arrow12 are refused.
  if (name.size() == 6 && name.rfind("Arrow", 0) == 0 && name[5] >= '0' && name[5] <= '4')
    return rules::Move{Kind::Press, name[5] - '0'};
  return std::nullopt;
}
}  // namespace

json ToJson(const rules::Record& r) {
  json moves = json::array();
  for (const rules::Move& move : r.moves) moves.push_back(MoveName(move));
  return {{"format", kFormat},
          {"diff", r.diff},
          {"bestBefore", r.bestBefore},
          {"unlockIndex", r.unlockIndex},
          {"chinese", r.chinese},
          {"random", rules::StateText(r.start)},
          {"moves", moves}};
}

std::optional<rules::Record> FromJson(const json& j, std::string* why) {
  const auto integer = [&](const char* key, int lo, int hi, auto* out) {
    // The range is tested on the long long value, before narrowing: as an int, 4294967297 would
    // turn into 1 and pass for a valid format.
    if (!j.contains(key) || !j[key].is_number_integer() || j[key].get<long long>() < lo ||
        j[key].get<long long>() > hi) {
      *why = std::string("no ") + key + " in range";
      return false;
    }
    *out = j[key].get<int>();
    return true;
  };
  rules::Record r;
  int format = 0;
  if (!j.is_object() || !integer("format", kFormat, kFormat, &format) ||
      !integer("diff", 1, rules::kDifficulties, &r.diff) ||
      !integer("bestBefore", 0, rules::kMaxScore, &r.bestBefore) ||
      !integer("unlockIndex", 0, rules::kEverythingOpen, &r.unlockIndex)) {
    // integer has already named the failing key, except when j is no object; why must therefore
    // come in empty.
    if (why->empty()) *why = "not a game record";
    return std::nullopt;
  }
  // Each type is tested before its get, which throws on a value of another type.
  if (!j.contains("chinese") || !j["chinese"].is_boolean() || !j.contains("random") || !j["random"].is_string() ||
      !rules::ParseState(j["random"].get<std::string>(), &r.start) || !j.contains("moves") || !j["moves"].is_array()) {
    *why = "its language, random state or moves are missing or damaged";
    return std::nullopt;
  }
  r.chinese = j["chinese"].get<bool>();
  // A record without a day keeps dailyDay at its default.
  if (j.contains("daily")) {
    if (!j["daily"].is_number_integer() || (j["daily"].get<long long>() != 0 && !rules::IsDay(j["daily"].get<int>()))) {
      *why = "its day is no day";
      return std::nullopt;
    }
    r.dailyDay = j["daily"].get<int>();
  }
  for (const json& m : j["moves"]) {
    const auto move = m.is_string() ? MoveOf(m.get<std::string>()) : std::nullopt;
    // One unknown move refuses the whole record, since the moves after it would be played on a
    // different board.
    if (!move) {
      *why = "an unknown move " + m.dump();
      return std::nullopt;
    }
    r.moves.push_back(*move);
  }
  return r;
}

std::string Folder() { return platform::System::PersistentDataPath() + "replays/"; }

bool Write(const rules::Record& record) {
  std::error_code error;
  std::filesystem::create_directories(Folder(), error);
  const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  std::ostringstream name;
  name << kPrefix << stamp << "-diff" << record.diff << ".json";
  if (error) {
    platform::WriteFailed(Folder(), "Replays: cannot make " + Folder() + ": " + error.message());
    return false;
  }
  // A failed save returns here, before anything old is removed.
  if (!platform::SaveFile(Folder() + name.str(), ToJson(record).dump() + "\n", "Game record")) return false;
  // The newest kRecordsKept stay; names start with the time, so name order is age order.
  std::vector<std::filesystem::path> records;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
    const std::string file = entry.path().filename().string();
    // Other files in the folder are not counted and so never removed.
    if (entry.is_regular_file(error) && file.rfind(kPrefix, 0) == 0 && entry.path().extension() == ".json")
      records.push_back(entry.path());
  }
  std::sort(records.begin(), records.end());
  // Adding to i instead of subtracting from size() avoids an unsigned wrap when there are few
  // records. If 50 were kept and 52 found, indexes 0 and 1 would go.
  for (size_t i = 0; i + kRecordsKept < records.size(); ++i) std::filesystem::remove(records[i], error);
  return true;
}

std::optional<rules::Record> Read(const std::string& path, std::string* why) {
  const platform::CappedRead read = platform::ReadFileCapped(path, kMaxBytes);
  if (!read.ok()) {
    *why = "cannot read " + path + (read.why.empty() ? "" : " (" + read.why + ")");
    return std::nullopt;
  }
  const json j = json::parse(read.bytes, nullptr, false);
  if (j.is_discarded()) {
    *why = path + " is not JSON";
    return std::nullopt;
  }
  return FromJson(j, why);
}

}  // namespace game::ReplayFile
