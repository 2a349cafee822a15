#pragma once
// A clean world for each test, with quiet logs and a private data folder. The game's fixtures
// build on it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/System.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace testing_support {

class WorldTest : public ::testing::Test {
 public:
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::World::Get().Frame(platform::Time::kHeadlessDeltaTime);
  }
  // Runs frames until `seconds` of game time have passed.
  static void Wait(double seconds) {
    const double until = platform::Time::timeAsDouble() + seconds - 1e-9;
    while (platform::Time::timeAsDouble() < until) Frames(1);
  }

 protected:
  void SetUp() override {
    platform::Log::SetEcho(false);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ = std::filesystem::temp_directory_path() /
               ("skewers-test-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dataDir_);
    platform::System::SetPersistentDataPathOverride(dataDir_.string());
    StartFresh();
  }
  void TearDown() override {
    platform::World::Get().Reset();
    platform::EventSystem::Get().Clear();
    platform::PlayerPrefs::Reload();
    platform::System::SetLanguageOverride(std::nullopt);
    platform::System::SetPersistentDataPathOverride(std::nullopt);
    std::filesystem::remove_all(dataDir_);
  }
  // An empty world as at program start, on the same data folder (the store is read again).
  static void StartFresh() {
    platform::World::Get().Reset();
    platform::EventSystem::Get().Clear();
    platform::World::Get().inputPhase = [] { platform::EventSystem::Get().ProcessInput(); };
    platform::Screen::Set(1080, 1920);
    platform::PlayerPrefs::Reload();
  }
  platform::World& world() { return platform::World::Get(); }
  std::filesystem::path dataDir_;
};

}  // namespace testing_support
