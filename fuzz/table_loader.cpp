// Loads arbitrary bytes as a table file; a table that loads must save and load back to the
// same keys in the same order.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/table/GameMasterRealm.h"
#include "engine/table/MGameConfig.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace {
std::string DataFolder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/skewers-fuzz-table-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    platform::System::SetPersistentDataPathOverride(std::string(made));
    platform::Log::SetEcho(false);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(platform::System::PersistentDataPath(), ec);
    });
    return std::string(made);
  }();
  return folder;
}

void FreshDatabase() {
  if (!engine::GameMasterRealm::IsNUll()) engine::GameMasterRealm::GetInstance().Destroy();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = DataFolder() + "/DB/MGameConfig";
  std::filesystem::create_directories(DataFolder() + "/DB");
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  FreshDatabase();
  try {
    engine::Table& table = engine::GameMasterRealm::GetTable<engine::MGameConfig>();
    const auto keys = table.Keys();
    table.SaveToFile();
    FreshDatabase();
    if (engine::GameMasterRealm::GetTable<engine::MGameConfig>().Keys() != keys) __builtin_trap();
  } catch (const std::invalid_argument&) {
    // Not Base64, or a key twice: the documented load failures.
  }
  FreshDatabase();
  return 0;
}
