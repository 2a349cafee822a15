/*
 * Supplies the fixture shared by the engine tests. The path overrides and the database are
 * process-wide state, so SetUp must run before a test resolves a path or touches a table, and
 * TearDown undoes both. The raw read and write helpers go around the engine's file code, so a test
 * can check one side against the other.
 */
#pragma once
// A private folder per test: the writable data folder and the package folder point into it,
// log lines are captured instead of printed, and the shared database starts empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/io/Bytes.h"
#include "engine/table/GameMasterRealm.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/skewers-engine-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(root_ / "data");
    std::filesystem::create_directories(root_ / "package");
    platform::System::SetPersistentDataPathOverride((root_ / "data").string());
    platform::System::SetStreamingAssetsPathOverride((root_ / "package").string());
    platform::Log::SetEcho(false);
    ResetDatabase();
  }
  void TearDown() override {
    ResetDatabase();
    platform::System::SetPersistentDataPathOverride(std::nullopt);
    platform::System::SetStreamingAssetsPathOverride(std::nullopt);
    std::error_code ec;
    // Restores the owner's rights on the root folder itself, not on what lies below it; errors go
    // to ec, so cleanup cannot throw.
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(root_, ec);
  }

  // Runs at both ends of a test, so rows loaded by one test do not show up in the next.
  static void ResetDatabase() {
    if (!engine::GameMasterRealm::IsNUll()) engine::GameMasterRealm::GetInstance().Destroy();
  }

  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }
  std::string DataFile(const std::string& relative) const { return (root_ / "data" / relative).string(); }

  // A missing file also gives an empty string, so this cannot tell it from an empty one.
  static std::string ReadRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteRaw(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  std::filesystem::path root_;
  platform::LogCapture log_;
};

// Spares tests a cast per literal; values outside 0 to 255 keep their low 8 bits.
inline engine::Bytes B(std::initializer_list<int> values) {
  engine::Bytes out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

}  // namespace enginetest
