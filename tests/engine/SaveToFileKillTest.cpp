#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "EngineTestSupport.h"
#include "engine/table/MGameConfig.h"
#include "engine/util/Base64.h"

namespace enginetest {
namespace {
using engine::GameMasterRealm;
using engine::MGameConfig;

class SaveToFileKillTest : public EngineTest {
 protected:
  // Fills the table with rows that all carry the given stage, in a fixed order.
  static void FillTable(int rows, int32_t stage) {
    engine::Table& table = GameMasterRealm::GetTable<MGameConfig>();
    table.Clear();
    for (int id = 0; id < rows; ++id) {
      auto row = std::make_shared<MGameConfig>();
      row->id = id;
      row->stage = stage;
      row->bestScore = id * 31 + stage;
      table.Add(row->KeyString(), row);
    }
  }
  static std::string ExpectedContent() {
    std::string content;
    for (const auto& [key, row] : GameMasterRealm::GetTable<MGameConfig>()) {
      if (!content.empty()) content += '\n';
      content += engine::Base64Encode(std::dynamic_pointer_cast<MGameConfig>(row)->ToBytes());
    }
    return content;
  }
};

// A save killed at any moment leaves the old rows or the new ones, never a mix or nothing.
TEST_F(SaveToFileKillTest, KilledSavesLeaveOldOrNewRows) {
  constexpr int kRows = 3000;
  FillTable(kRows, 2);
  const std::string newContent = ExpectedContent();
  FillTable(kRows / 2, 1);
  const std::string oldContent = ExpectedContent();
  const std::string file = GameMasterRealm::GetTable<MGameConfig>().path;

  // Kill moments spread over about two saves, so some land mid-save and some after one.
  const auto start = std::chrono::steady_clock::now();
  FillTable(kRows, 2);
  GameMasterRealm::GetTable<MGameConfig>().SaveToFile();
  const auto saveMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const int longestWait = static_cast<int>(2 * saveMicros.count()) + 100;

  std::mt19937 random(12345);
  int sawOld = 0;
  int sawNew = 0;
  for (int round = 0; round < 60; ++round) {
    FillTable(kRows / 2, 1);
    GameMasterRealm::GetTable<MGameConfig>().SaveToFile();
    ASSERT_EQ(ReadRaw(file), oldContent);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FillTable(kRows, 2);
      for (;;) GameMasterRealm::GetTable<MGameConfig>().SaveToFile();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, longestWait)(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string content = ReadRaw(file);
    const bool isOld = content == oldContent;
    const bool isNew = content == newContent;
    ASSERT_TRUE(isOld || isNew) << "round " << round << ": " << content.size() << " bytes of neither";
    sawOld += isOld;
    sawNew += isNew;
  }
  // The kills hit both before and after a complete save, so both outcomes were exercised.
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
}

}  // namespace
}  // namespace enginetest
