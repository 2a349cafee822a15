#include "game/SavedGameFile.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/io/FileManage.h"
#include "engine/serializer/Serializer.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/prefs/AtomicFile.h"

namespace game::SavedGameFile {

namespace {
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

bool Write(const rules::Game& game, const rules::Record* record) {
  std::string error;
  try {
    const engine::Bytes bytes = ProtoBuf::Serializer::Serialize(Encode(game, record));
    if (platform::WriteFileAtomically(Path(), std::string(bytes.begin(), bytes.end()), &error)) return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  platform::Log::Error("Saved game: could not write " + Path() + ": " + error);
  return false;
}

std::optional<Saved> Read(const SavedGameDefaults& defaults) {
  if (!Exists()) return std::nullopt;
  const std::optional<engine::Bytes> bytes =
      engine::FileManage::ReadBytes(Path(), engine::FileManage::DirectoryType::UNKNOWN);
  if (!bytes || bytes->empty()) {
    MoveAside("the file is empty or unreadable");
    return std::nullopt;
  }
  // The reader logs each member it cannot read and reads on; a saved game must read whole, so
  // any such fault (bytes after its end included) makes the file damaged, said once.
  std::shared_ptr<QX03SavedGame> saved;
  std::string fault;
  {
    platform::LogCapture faults(true);
    saved = ProtoBuf::Serializer::Deserialize<QX03SavedGame>(*bytes);
    for (const auto& line : faults.Lines())
      if (line.level == platform::LogLevel::Error && fault.empty()) fault = line.text;
  }
  if (!saved || !fault.empty()) {
    MoveAside(fault.empty() ? "the file is not a saved game" : "the file is damaged: " + fault);
    return std::nullopt;
  }
  std::string why;
  std::optional<rules::Game> game = Decode(*saved, defaults, &why);
  if (!game) {
    MoveAside("the file holds no game play can reach (" + why + ")");
    return std::nullopt;
  }
  return Saved{*game, RecordOf(*saved)};
}

void Delete() {
  std::error_code error;
  std::filesystem::remove(Path(), error);
  if (error) platform::Log::Error("Saved game: could not remove " + Path() + ": " + error.message());
}

}  // namespace game::SavedGameFile
