// Leaving a game asks for an ad by chance: through the driver, with fixed seeds, a home-button
// or result-panel draw above its threshold puts a house-ad card over the game; AdSkip or
// AdClose ends it and the game goes on underneath.
#include <nlohmann/json.hpp>

#include <sstream>

#include "app/GameRegistry.h"
#include "game/support/GameFixture.h"
#include "platform/adnetworks/AdNetworkSettings.h"
#include "platform/driver/Driver.h"

namespace {

using nlohmann::json;

class AdsThroughDriver : public gametest::CleanWorld {
 protected:
  void SetUp() override {
    CleanWorld::SetUp();
    platform::adnet::ResetAdNetworks();
  }
  void TearDown() override {
    CleanWorld::TearDown();
    platform::adnet::ResetAdNetworks();
  }
  // A fresh launch of the game scene with the seed; the networks get a second to be ready.
  void Launch(std::uint64_t seed) {
    platform::World::Get().Reset();
    platform::World::Get().inputPhase = [] { platform::EventSystem::Get().ProcessInput(); };
    platform::adnet::ResetAdNetworks();
    platform::Random::Seed(seed);
    app::RegisterGame();
    platform::World::Get().LoadScene("MainQX03");
    Run("wait 1");
  }
  // Runs driver commands; returns the last JSON answer (null when none) and fails on error lines.
  json Run(const std::string& script) {
    platform::Driver driver([] { platform::World::Get().Frame(platform::Time::kHeadlessDeltaTime); });
    std::istringstream in(script);
    std::ostringstream out;
    EXPECT_EQ(driver.Run(in, out), 0) << script << "\n" << out.str();
    json last;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) last = json::parse(line);
    return last;
  }
  // The first seed in 1 … 60 for which `leave` (driver commands after an Easy game is on the
  // board) leads to a card on screen.
  std::uint64_t FindSeedShowingAnAd(const std::string& leave) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      Launch(seed);
      Run("press Start\nframes 5\npress Diff01\nwait 0.5\n" + leave + "\nframes 2");
      if (Run("state")["ads"]["showing"] == true) return seed;
    }
    ADD_FAILURE() << "no seed of 60 drew an ad for: " << leave;
    return 0;
  }
};

TEST_F(AdsThroughDriver, HomeButtonDrawShowsACardThatSkipEnds) {
  const std::uint64_t seed = FindSeedShowingAnAd("press Home");
  ASSERT_NE(seed, 0u);
  json s = Run("state");
  EXPECT_EQ(s["ads"]["shows"], 1);
  EXPECT_EQ(s["panels"]["start"], true);  // the player left the board before the ad
  // The card covers the start screen: its buttons cannot be pressed until the ad ends.
  Run("press Start\nframes 2");
  EXPECT_EQ(Run("state")["panels"]["chooseDiff"], false);
  s = Run("press AdSkip\nframes 2\nstate");
  EXPECT_EQ(s["ads"]["showing"], false);
  s = Run("press Start\nframes 5\nstate");
  EXPECT_EQ(s["panels"]["chooseDiff"], true);
}

TEST_F(AdsThroughDriver, ResultPanelDrawShowsACardThatCloseEnds) {
  // The game ends on the result panel; leaving it by its close button may bring an ad.
  std::uint64_t found = 0;
  for (std::uint64_t seed = 1; seed <= 60 && !found; ++seed) {
    Launch(seed);
    Run("press Start\nframes 5\npress Diff01\nwait 0.5");
    game::QX03Manager::Instance()->OnGameOver(true);
    Run("frames 2\npress ResultClose\nframes 2");
    if (Run("state")["ads"]["showing"] == true) found = seed;
  }
  ASSERT_NE(found, 0u);
  // A video card offers AdClose once its 5 s have run; closing it returns to the start screen.
  json s = Run("wait 5.2\npress AdClose\nframes 2\nstate");
  EXPECT_EQ(s["ads"]["showing"], false);
  EXPECT_EQ(s["panels"]["start"], true);
  EXPECT_EQ(s["panels"]["result"], false);
  EXPECT_EQ(s["prefs"]["qx03_historic_index"], 1);
  s = Run("press Start\nframes 5\npress Diff02\nframes 5\nstate");
  EXPECT_EQ(s["panels"]["game"], true);
  EXPECT_EQ(s["nowDiff"], 2);
}

}  // namespace
