#include "game/SavedGameFile.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/serializer/Serializer.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/files/ReadFileCapped.h"
#include "platform/prefs/AtomicFile.h"

namespace game::SavedGameFile {

namespace {
void MoveAside(const std::string& why) {
  const std::string path = Path();
  // The clock count gives each rejected file its own name, so an earlier one is not overwritten.
  const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  const std::string aside = path + ".broken-" + std::to_string(stamp);
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  // The message is put together before the removal below, which reuses the error variable.
  platform::Log::Error(
      "Saved game: " + why + "; " +
      (error ? "could not move it aside (" + error.message() + "), removed it" : "kept aside as " + aside));
  if (error) std::filesystem::remove(path, error);
}
}  // namespace

// The name is appended directly, so the folder path has to end with a separator.
std::string Path() { return platform::System::PersistentDataPath() + "savedgame.bin"; }

bool Exists() {
  std::error_code error;
  // The overload with an error code reports a failed lookup as false instead of throwing.
  return std::filesystem::is_regular_file(Path(), error);
}

bool Write(const rules::Game& game, const rules::Record* record) {
  engine::Bytes bytes;
  try {
    bytes = ProtoBuf::Serializer::Serialize(Encode(game, record));
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("Saved game: could not encode the game: ") + e.what());
    return false;
  }
  // A failing disk is said once, until a write of the file succeeds again.
  return platform::SaveFile(Path(), std::string(bytes.begin(), bytes.end()), "Saved game");
}

std::optional<Saved> Read(const SavedGameDefaults& defaults) {
  if (!Exists()) return std::nullopt;
  const platform::CappedRead read = platform::ReadFileCapped(Path(), kMaxBytes);
  if (read.status == platform::CappedRead::Status::NotRegular || read.status == platform::CappedRead::Status::Failed) {
    platform::Log::Error("Saved game: cannot read " + Path() + " (" + read.why + "); it is left as it is");
    return std::nullopt;
  }
  if (!read.ok() || read.bytes.empty()) {
    MoveAside(read.ok() ? "the file is empty" : "the file is " + read.why);
    return std::nullopt;
  }
  const engine::Bytes bytes(read.bytes.begin(), read.bytes.end());
  // The reader logs each member it cannot read and reads on; a saved game must read whole, so
  // any such fault (bytes after its end included) makes the file damaged, said once.
  std::shared_ptr<QX03SavedGame> saved;
  std::string fault;
  {
    platform::LogCapture faults(true);
    saved = ProtoBuf::Serializer::Deserialize<QX03SavedGame>(bytes);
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
  // Through the same durable path as the writes: a page's copy of the data folder loses it too.
  std::string error;
  if (!platform::RemoveFileDurably(Path(), &error)) platform::Log::Error("Saved game: " + error);
}

}  // namespace game::SavedGameFile
