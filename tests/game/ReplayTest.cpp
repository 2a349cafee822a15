// Replays: every game that ends (finished, left or restarted) leaves its record in the replays
// folder, the last twenty kept; playing a record back through the rules gives the game exactly
// as it ended, and the driver's `replay` shows it on the board.
#include <filesystem>
#include <fstream>

#include "game/QX03NPCManager.h"
#include "game/ReplayFile.h"
#include "game/SavedGameFile.h"
#include "game/support/GameFixture.h"

namespace {

using game::GameDiff_QX03;
namespace rules = game::rules;
namespace fs = std::filesystem;

class Replays : public gametest::GameScene {
 protected:
  static std::vector<fs::path> Records() {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& e : fs::directory_iterator(game::ReplayFile::Folder(), error)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
  }
  // Plays on the board: mostly the hint's plan, now and then a hint or a stray press.
  static void PlaySome(int presses, unsigned seed) {
    std::mt19937 choice(seed);
    for (int i = 0; i < presses && !hub()->resultPanel->gameObject()->activeSelf(); ++i) {
      if (box()->gameObject()->activeSelf()) {
        ASSERT_TRUE(Press("MsgOK"));
      } else if (choice() % 10 == 0 && board()->model.hintsLeft > 0) {
        ASSERT_TRUE(Press("Hint"));
      } else {
        const auto plan = rules::HintPlan(board()->model);
        const int lane = plan && choice() % 3 ? plan->front().lane : static_cast<int>(choice() % 3) - 1;
        ASSERT_TRUE(Press(lane < 0 ? "Next" : "Arrow" + std::to_string(lane)));
      }
      Settle(15);
    }
  }
};

TEST_F(Replays, EveryDifficultysRecordPlaysBackToTheGameAsItEnded) {
  for (int diff = 1; diff <= 7; ++diff) {
    platform::Random::Seed(static_cast<std::uint64_t>(40 + diff));
    hub()->resultPanel->OnHide();  // as its own buttons do
    Start(static_cast<GameDiff_QX03>(diff));
    PlaySome(80, static_cast<unsigned>(diff));
    const rules::Game ended = board()->model;
    if (!ended.over) {
      ASSERT_TRUE(Press("Home"));  // a game that has not ended ends when it is left
    }
    const auto files = Records();
    ASSERT_FALSE(files.empty()) << diff;
    std::string why;
    const auto record = game::ReplayFile::Read(files.back().string(), &why);
    ASSERT_TRUE(record) << why;
    EXPECT_EQ(record->diff, diff);
    const auto replayed = rules::Replay(*record, game::QX03NPCManager::Table(record->chinese), &why);
    ASSERT_TRUE(replayed) << why;
    EXPECT_EQ(*replayed, ended) << "difficulty " << diff;
  }
  EXPECT_EQ(Records().size(), 7u);
}

TEST_F(Replays, TheDriverShowsTheReplayedGameAndTheLastTwentyAreKept) {
  platform::Random::Seed(3);
  Start(GameDiff_QX03::Diff02);
  PlaySome(40, 9);
  const rules::Game ended = board()->model;
  ASSERT_TRUE(Press("Home"));
  const fs::path file = Records().back();
  platform::Random::Seed(77);  // the replay draws from its record, not from here
  std::ostringstream out;
  platform::Driver driver([] { platform::World::Get().Frame(platform::Time::kHeadlessDeltaTime); });
  ASSERT_TRUE(driver.Execute("replay " + file.string(), out)) << out.str();
  const auto answer = nlohmann::json::parse(out.str());
  EXPECT_EQ(answer["score"], ended.score);
  EXPECT_EQ(board()->model, ended);
  EXPECT_TRUE(board()->gameObject()->activeInHierarchy());
  EXPECT_FALSE(game::SavedGameFile::Exists()) << "a replay is no game in progress";

  std::string why;
  const auto record = game::ReplayFile::Read(file.string(), &why);
  ASSERT_TRUE(record) << why;
  for (int i = 0; i < 25; ++i) game::ReplayFile::Write(*record);
  EXPECT_EQ(Records().size(), static_cast<size_t>(game::ReplayFile::kRecordsKept));

  // A record that does not play is refused with its reason, and nothing changes.
  std::ofstream(file)
      << R"({"format":1,"diff":9,"bestBefore":0,"unlockIndex":0,"chinese":false,"random":"","moves":[]})";
  std::ostringstream refused;
  EXPECT_FALSE(driver.Execute("replay " + file.string(), refused));
  EXPECT_NE(refused.str().find("error: replay:"), std::string::npos) << refused.str();
}

}  // namespace
