// The preference store: typed values, deletion, persistence, broken files and crash safety.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/prefs/PlayerPrefs.h"
#include "support/WorldFixture.h"

using namespace platform;
namespace fs = std::filesystem;

using PlayerPrefsTest = testing_support::WorldTest;

TEST_F(PlayerPrefsTest, TypedValuesSurviveAReload) {
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
  PlayerPrefs::SetInt("i", 42);
  PlayerPrefs::SetFloat("f", 1.5f);
  PlayerPrefs::SetString("s", "烤串");
  EXPECT_TRUE(PlayerPrefs::HasKey("i"));
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);  // another type reads as the default
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("i"), 42);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("s"), "烤串");
  PlayerPrefs::DeleteKey("i");
  EXPECT_FALSE(PlayerPrefs::HasKey("i"));
  EXPECT_EQ(PlayerPrefs::Snapshot(), (nlohmann::json{{"f", 1.5}, {"s", "烤串"}}));
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  for (const char* garbage : {"{not json", "[1,2]", R"({"k": {"type": "int", "value": "x"}})"}) {
    fs::create_directories(dataDir_);
    { std::ofstream(PlayerPrefs::FilePath()) << garbage; }
    PlayerPrefs::Reload();
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_TRUE(log.Contains("could not be read")) << garbage;
    int kept = 0;
    for (auto& e : fs::directory_iterator(dataDir_))
      if (e.path().filename().string().find("prefs.json.broken-") == 0) {
        std::ifstream in(e.path());
        std::string content((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(content, garbage);
        fs::remove(e.path());
        ++kept;
      }
    EXPECT_EQ(kept, 1);
  }
}

TEST_F(PlayerPrefsTest, KillDuringSaveLeavesOldOrNewValue) {
  PlayerPrefs::SetInt("value", 0);
  PlayerPrefs::SetString("padding", std::string(20000, 'x'));  // makes each write take a while
  ASSERT_TRUE(PlayerPrefs::Save());
  std::mt19937 rng(1234);
  int last = 0;
  for (int round = 0; round < 40; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int v = last + 1;; ++v) {
        PlayerPrefs::SetInt("value", v);
        PlayerPrefs::Save();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 3000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    PlayerPrefs::Reload();
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::HasKey("value")) << "round " << round;
    const int now = PlayerPrefs::GetInt("value", -1);
    EXPECT_GE(now, last);
    EXPECT_EQ(PlayerPrefs::GetString("padding").size(), 20000u);
    EXPECT_FALSE(log.Contains("could not be read"));
    last = now;
  }
}
