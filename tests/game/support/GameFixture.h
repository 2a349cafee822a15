#pragma once
// A fresh game scene for each test: clean world, private data folder, English unless a test
// says otherwise, fixed seed, quiet log. Presses go through the event system like a player's.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "app/GameRegistry.h"
#include "game/QX03GameItem.h"
#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "game/QX03PlayerItem.h"
#include "game/screens/QX03MessageBox.h"
#include "game/screens/QX03NovicePanel.h"
#include "game/screens/QX03ResultPanel.h"
#include "game/screens/QX03StartPanel.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/adnetworks/AdNetworkSettings.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/driver/Driver.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "support/WorldFixture.h"
#include "vocabulary/BoardUnits.h"

namespace gametest {

// A clean world and data folder, without a scene: English and a fixed seed.
class CleanWorld : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    platform::System::SetLanguageOverride(std::string("en"));
    platform::Random::Seed(12345);
  }
};

// The game scene, loaded and past its first frame. The stand-in ad networks are off: no ad card
// covers the board, and only the ad tests see ads.
class GameScene : public CleanWorld {
 protected:
  void SetUp() override {
    CleanWorld::SetUp();
    platform::adnet::SetAdNetworkMode(AdMode());
    app::RegisterGame();
    platform::World::Get().LoadScene("MainQX03");
    Frames(1);
    ASSERT_NE(hub(), nullptr);
    ASSERT_NE(board(), nullptr);
  }
  void TearDown() override {
    platform::adnet::ResetAdNetworks();
    CleanWorld::TearDown();
  }
  // The ad tests among the game tests turn the stand-in networks on.
  virtual platform::adnet::AdNetworkMode AdMode() const { return platform::adnet::AdNetworkMode::Off; }
  static game::QX03Manager* hub() { return game::QX03Manager::Instance(); }
  static game::QX03GamePanel* board() { return hub()->gamePanel.get(); }
  static screens::QX03MessageBox* box() { return hub()->messageBox.get(); }
  static game::QX03GameItem* item(int lane) { return board()->itemList.at(static_cast<size_t>(lane)).get(); }
  static game::QX03PlayerItem* slot(int index) { return board()->playerItems.at(static_cast<size_t>(index)).get(); }

  void Start(game::GameDiff_QX03 diff) {
    hub()->OnStartGame(diff);
    Settle();
  }
  // Presses a button the way a player does: one frame whose input hits its centre. False when
  // the button is not on screen.
  static bool Press(const std::string& id) {
    platform::EventSystem::Lookup found;
    platform::Button* button = platform::EventSystem::Get().FindButton(id, &found);
    if (found != platform::EventSystem::Lookup::Found) return false;
    platform::EventSystem::Get().QueueTap(platform::EventSystem::CenterOf(*button));
    Frames(1);
    return true;
  }
  // Presses and lets every animation of that press end (moves, slides).
  static void Step(const std::string& id) {
    ASSERT_TRUE(Press(id)) << id;
    Settle();
  }
  // Runs frames until no hold is outstanding (at most `limit` seconds).
  static void Settle(double limit = 10) {
    const double until = platform::Time::timeAsDouble() + limit;
    while (hub()->moveItemNum != 0 && platform::Time::timeAsDouble() < until) Frames(1);
  }
  // Sets a customer's patience in the game and shows the game so changed.
  static void SetPatience(int slot, int nowHp) {
    board()->model.customers.slots.at(static_cast<size_t>(slot))->nowHp = nowHp;
    board()->ShowModel();
  }
  // Puts the pieces on chosen rows and kinds, as if dealt so (lanes beyond the list keep theirs),
  // and shows the game so changed.
  static void Place(std::initializer_list<std::pair<int, int>> kindAndRow) {
    game::rules::Board& b = board()->model.board;
    int lane = 0;
    for (auto [kind, row] : kindAndRow) b.lanes.at(static_cast<size_t>(lane++)) = game::rules::MakeLane(kind, row);
    std::vector<int> kinds;
    for (const auto& l : b.lanes) kinds.push_back(l.kind);
    b.skewer = game::rules::FillSkewer(kinds);
    board()->ShowModel();
  }
};

// The game scene driven through the automation driver's commands, one headless frame each.
class DrivenGameScene : public GameScene {
 protected:
  platform::Driver driver{[] { platform::World::Get().Frame(platform::Time::kHeadlessDeltaTime); }};
  std::ostringstream out;
  void Run(const std::string& command) { ASSERT_TRUE(driver.Execute(command, out)) << command << ": " << out.str(); }
  nlohmann::json State() {
    out.str("");
    driver.Execute("state", out);
    return nlohmann::json::parse(out.str());
  }
};

}  // namespace gametest
