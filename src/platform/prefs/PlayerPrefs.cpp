#include "platform/prefs/PlayerPrefs.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/Log.h"
#include "platform/System.h"
#include "platform/prefs/AtomicFile.h"

namespace platform::PlayerPrefs {
namespace {
namespace fs = std::filesystem;
using json = nlohmann::json;

// In memory: key → {"type": "int"|"float"|"string", "value": ...}.
std::optional<json>& Store() {
  static std::optional<json> store;
  return store;
}

bool ValidEntry(const json& e) {
  if (!e.is_object() || !e.contains("type") || !e.contains("value")) return false;
  const auto& t = e["type"];
  const auto& v = e["value"];
  return (t == "int" && v.is_number_integer()) || (t == "float" && v.is_number()) ||
         (t == "string" && v.is_string());
}

void SetAside(const std::string& path, const std::string& why) {
  const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  const std::string aside = path + ".broken-" + std::to_string(stamp);
  std::error_code ec;
  fs::rename(path, aside, ec);
  Log::Error("preferences file " + path + " could not be read (" + why + "); kept as " + aside +
             ", starting with empty preferences");
}

json& Data() {
  auto& store = Store();
  if (store) return *store;
  store = json::object();
  const std::string path = FilePath();
  std::ifstream in(path, std::ios::binary);
  if (!in) return *store;
  std::stringstream buffer;
  buffer << in.rdbuf();
  json parsed = json::parse(buffer.str(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    SetAside(path, "not a JSON object");
    return *store;
  }
  for (auto& [key, entry] : parsed.items())
    if (!ValidEntry(entry)) {
      SetAside(path, "bad entry for key " + key);
      return *store;
    }
  *store = std::move(parsed);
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
  std::string error;
  if (WriteFileAtomically(FilePath(), Data().dump(1), &error)) return true;
  Log::Error("preferences not saved: " + error);
  return false;
}

json Snapshot() {
  json out = json::object();
  for (auto& [key, entry] : Data().items()) out[key] = entry["value"];
  return out;
}

void Reload() { Store().reset(); }

}  // namespace platform::PlayerPrefs
