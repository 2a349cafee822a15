#include "platform/prefs/PlayerPrefs.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/Log.h"
#include "platform/System.h"
#include "platform/files/ReadFileCapped.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PrefsText.h"

namespace platform::PlayerPrefs {
namespace {
namespace fs = std::filesystem;
using json = nlohmann::json;

// Far above what the game stores (a few hundred bytes), far below what would stall a phone.
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

// In memory: key → {"type": "int"|"float"|"string", "value": ...}.
std::optional<json>& Store() {
  static std::optional<json> store;
  return store;
}

// Whether this run may save, and whether the player has been told that it cannot.
struct SaveState {
  std::string blocked;   // why the file must not be written this run; empty when it may be
  bool problem = false;  // saving is off or a save failed
  bool told = false;
  std::function<void()> tell;
};
SaveState& Saving() {
  static SaveState state;
  return state;
}

void TellOnce() {
  auto& s = Saving();
  if (s.problem && !s.told && s.tell) {
    s.told = true;
    s.tell();
  }
}

void ReportProblem() {
  Saving().problem = true;
  TellOnce();
}

// Keeps the file as it is for the whole run: the game plays on without saving.
void Block(const std::string& line) {
  Saving().blocked = line;
  Log::Error(line);
  ReportProblem();
}

void SetAside(const std::string& path, const std::string& why) {
  if (!Saving().blocked.empty()) {  // nothing is written this run, so the file may stay
    Log::Error("preferences file " + path + " could not be read (" + why + "); playing with empty preferences");
    return;
  }
  const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  const std::string aside = path + ".broken-" + std::to_string(stamp);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    // Saving now would replace the only copy of what the player had: keep it where it is.
    Block("preferences file " + path + " could not be read (" + why + ") nor moved aside (" + ec.message() +
          "); playing with empty preferences that are not saved");
    return;
  }
  Log::Error("preferences file " + path + " could not be read (" + why + "); kept as " + aside +
             ", starting with empty preferences");
}

// The file's bytes; none when it is not there or too large to be ours (then it is set aside). A
// file that is there but cannot be read blocks saving, so it is never replaced by an empty store.
std::optional<std::string> ReadPrefsFile(const std::string& path) {
  CappedRead file = ReadFileCapped(path, kMaxFileBytes);
  switch (file.status) {
    case CappedRead::Status::Read: return std::move(file.bytes);
    case CappedRead::Status::Missing: return std::nullopt;
    case CappedRead::Status::TooLarge: SetAside(path, file.why); return std::nullopt;
    case CappedRead::Status::NotRegular:
    case CappedRead::Status::Failed: break;
  }
  Block("preferences file " + path + " cannot be read (" + file.why +
        "); playing without saving, the file is left as it is");
  return std::nullopt;
}

void CheckFolderWritable(const std::string& path) {
  const std::string dir = fs::path(path).parent_path().string();
  if (::access(dir.c_str(), W_OK) != 0)
    Block("data folder " + dir + " cannot be written (" + std::strerror(errno) + "); playing without saving");
}

json& Data() {
  auto& store = Store();
  if (store) return *store;
  store = json::object();
  const std::string path = FilePath();
  RemoveStaleTempFiles(path);
  if (auto refused = WritesRefused()) {
    // Said once where writes were refused; the player is told like for any save problem.
    Saving().blocked = *refused;
    ReportProblem();
  }
  std::optional<std::string> text = ReadPrefsFile(path);
  if (Saving().blocked.empty()) CheckFolderWritable(path);
  if (!text) return *store;
  std::string why;
  std::optional<json> parsed = ParsePrefsText(*text, &why);
  if (!parsed) {
    SetAside(path, why);
    return *store;
  }
  *store = std::move(*parsed);
  return *store;
}

const json* Entry(const std::string& key, const char* type) {
  auto& d = Data();
  auto it = d.find(key);
  if (it == d.end() || (*it)["type"] != type) return nullptr;
  return &(*it)["value"];
}
}  // namespace

std::string FilePath() { return System::PersistentDataPath() + "prefs.json"; }

int GetInt(const std::string& key, int defaultValue) {
  const json* v = Entry(key, "int");
  return v ? v->get<int>() : defaultValue;
}
float GetFloat(const std::string& key, float defaultValue) {
  const json* v = Entry(key, "float");
  return v ? v->get<float>() : defaultValue;
}
std::string GetString(const std::string& key, const std::string& defaultValue) {
  const json* v = Entry(key, "string");
  return v ? v->get<std::string>() : defaultValue;
}
void SetInt(const std::string& key, int value) { Data()[key] = {{"type", "int"}, {"value", value}}; }
void SetFloat(const std::string& key, float value) { Data()[key] = {{"type", "float"}, {"value", value}}; }
void SetString(const std::string& key, const std::string& value) {
  Data()[key] = {{"type", "string"}, {"value", value}};
}
bool HasKey(const std::string& key) { return Data().contains(key); }
void DeleteKey(const std::string& key) { Data().erase(key); }
void DeleteAll() { Data() = json::object(); }

bool Save() {
  const std::string text = Data().dump(1);
  auto& saving = Saving();
  if (!saving.blocked.empty()) return false;  // said once when it was blocked
  if (SaveFile(FilePath(), text, "preferences")) return true;
  ReportProblem();
  return false;
}

bool SavingWorks() { return !Saving().problem; }

void OnSaveProblem(std::function<void()> tell) {
  Saving().tell = std::move(tell);
  TellOnce();
}

json Snapshot() {
  json out = json::object();
  for (auto& [key, entry] : Data().items()) out[key] = entry["value"];
  return out;
}

void Reload() {
  Store().reset();
  auto tell = std::move(Saving().tell);
  Saving() = SaveState{};
  Saving().tell = std::move(tell);
}

}  // namespace platform::PlayerPrefs
