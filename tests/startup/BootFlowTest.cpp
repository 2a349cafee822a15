// The boot scene through the automation driver: archives one per frame, the splash's end event
// and the switch to the game scene with the archive manager kept.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "app/GameRegistry.h"
#include "platform/core/Time.h"
#include "platform/driver/Driver.h"
#include "startup/ABManager.h"
#include "startup/PackageFixture.h"
#include "startup/scenes/BootScene.h"

namespace startup_tests {
namespace {
using nlohmann::json;
using Names = std::vector<std::string>;

class BootFlowTest : public PackageTest {
 protected:
  void SetUp() override {
    PackageTest::SetUp();
    app::RegisterGame();
    world().LoadScene(startup::kBootScene);
  }
  json Command(const std::string& line) {
    std::ostringstream out;
    EXPECT_TRUE(driver_.Execute(line, out)) << line << ": " << out.str();
    return out.str().empty() ? json() : json::parse(out.str());
  }
  json State() { return Command("state"); }
  // Runs frames until the scene changes; the game time of the frame that switched.
  double RunUntilSceneLeaves(const std::string& scene, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      Command("frames 1");
      if (world().sceneName() != scene) return platform::Time::timeAsDouble();
    }
    return -1;
  }

  platform::Driver driver_{[] { platform::World::Get().Frame(platform::Time::kHeadlessDeltaTime); }};
};

TEST_F(BootFlowTest, ArchivesLoadOnePerFrameInOrder) {
  EXPECT_EQ(State()["archives"], json::array());
  const Names afterFrame[] = {{"font", "gameatlas"},
                              {"font", "gameatlas", "sound"},
                              {"font", "gameatlas", "sound", "mainqx03"},
                              {"font", "gameatlas", "sound", "mainqx03"}};
  for (const auto& expected : afterFrame) {
    Command("frames 1");
    json state = State();
    EXPECT_EQ(state["archives"].get<Names>(), expected) << "frame " << state["frame"];
    EXPECT_EQ(state["scene"], "Boot");
  }
}

TEST_F(BootFlowTest, SplashEndEventLeadsToTheGameSceneWithTheSameArchives) {
  auto* manager = startup::ABManager::Instance();
  ASSERT_NE(manager, nullptr);
  // Five logo images: T = 0.65 s, end at T + 3.125 s, end event 0.5 s later.
  const double switched = RunUntilSceneLeaves("Boot", 400);
  EXPECT_NEAR(switched, 0.65 + 3.625, 1.5 * platform::Time::kHeadlessDeltaTime);
  json state = State();
  EXPECT_EQ(state["scene"], "MainQX03");
  EXPECT_EQ(startup::ABManager::Instance(), manager);
  EXPECT_EQ(state["archives"].get<Names>(), (Names{"font", "gameatlas", "sound", "mainqx03"}));
  EXPECT_EQ(world().Find("Logo"), nullptr);  // the rest of the boot scene went with it
}

// A start that cannot enter the game leaves the splash replaying: every play uncovers the
// company name as the first one did.
TEST_F(BootFlowTest, EveryReplayOfTheSplashShowsTheCompanyName) {
  fs::remove_all(package_ / "mainqx03");
  platform::LogCapture log;
  auto name = [] {
    std::string error;
    return platform::Driver::Dump("Canvas/Logo/NameMask", &error);
  };
  // Plays end 3.775 s apart plus the 121-frame pause; each uncovers the name 0.65 to 1.65 s in.
  Command("wait 3.5");
  const json first = name();
  ASSERT_TRUE(first["children"][0]["shown"].get<bool>());
  for (double revealed : {5.79 + 1.8, 11.6 + 1.8}) {
    Command("wait " + std::to_string(revealed - platform::Time::timeAsDouble()));
    const json again = name();
    EXPECT_EQ(again["rect"], first["rect"]) << "at " << revealed << " s";
    EXPECT_TRUE(again["children"][0]["shown"].get<bool>()) << "at " << revealed << " s";
  }
}

TEST_F(BootFlowTest, AMissingArchiveKeepsStartUpOnTheBootScene) {
  fs::remove_all(package_ / "mainqx03");
  platform::LogCapture log;
  EXPECT_EQ(RunUntilSceneLeaves("Boot", 300), -1);
  EXPECT_EQ(State()["archives"].get<Names>(), (Names{"font", "gameatlas", "sound"}));
  EXPECT_TRUE(log.Contains("Cannot enter the game"));
  EXPECT_TRUE(log.Contains("mainqx03"));
}

}  // namespace
}  // namespace startup_tests
