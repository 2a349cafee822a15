#pragma once
// The game scene for each test, driven the way a player or the automation driver does: clean
// world, private data folder, a chosen language, fixed seed, quiet log. `Run` executes driver
// commands, `State` reads the driver's `state` answer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>

#include "app/GameRegistry.h"
#include "game/QX03GameItem.h"
#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/driver/Driver.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "support/WorldFixture.h"
#include "vocabulary/BoardUnits.h"

namespace screenstest {

using json = nlohmann::json;

class ScreensTest : public testing_support::WorldTest {
 protected:
  // The language the device reports for the test; English unless a test sets another first.
  std::string lang = "en";

  void SetUp() override {
    WorldTest::SetUp();
    Launch();
  }

  // A fresh start of the program on the same data folder: the store is read again from disk.
  void Launch() {
    StartFresh();
    platform::System::SetLanguageOverride(lang);
    platform::Random::Seed(2024);
    app::RegisterGame();
    platform::World::Get().LoadScene("MainQX03");
    Run("frames 2");
  }

  void Run(const std::string& commands) {
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);) {
      out_.str("");
      ASSERT_TRUE(driver_.Execute(line, out_)) << line << ": " << out_.str();
    }
  }
  json State() {
    out_.str("");
    driver_.Execute("state", out_);
    return json::parse(out_.str());
  }

  // The driver's `dump` of the object at `path` ("Canvas/StartPanel/StartBtn").
  json Dump(const std::string& path) {
    out_.str("");
    driver_.Execute("dump " + path, out_);
    return json::parse(out_.str());
  }
  // The text of the label at `path`.
  std::string TextAt(const std::string& path) { return Dump(path)["text"].get<std::string>(); }

  static game::QX03Manager* hub() { return game::QX03Manager::Instance(); }
  static game::QX03GamePanel* board() { return hub()->gamePanel.get(); }

  // Puts every lane in use on one row with a countdown of at least two, as if dealt so: the
  // next press of Next makes a skewer.
  static void DealALine(int row = 2) {
    game::rules::Board& b = board()->model.board;
    constexpr int kFourRowsAJump = 3;
    for (auto& lane : b.lanes) lane = game::rules::MakeLane(kFourRowsAJump, row);
    b.skewer = game::rules::FillSkewer(std::vector<int>(b.lanes.size(), kFourRowsAJump));
    board()->ShowModel();
  }
  // Runs until the board takes presses again (at most `limit` seconds of game time).
  void Settle(double limit = 15) {
    const double until = platform::Time::timeAsDouble() + limit;
    while (hub()->moveItemNum != 0 && platform::Time::timeAsDouble() < until) Run("frames 1");
  }
  // Serves the customer at the counter with a skewer and waits for the next one (or the end).
  void ServeOne() {
    DealALine();
    Run("press Next\nwait 0.1");
    Settle();
    Run("wait 0.5");
    Settle();
  }

 private:
  platform::Driver driver_{[] { platform::World::Get().Frame(platform::Time::kHeadlessDeltaTime); }};
  std::ostringstream out_;
};

}  // namespace screenstest
