#pragma once
// A clean world for each test, with quiet logs and a private data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/System.h"
#include "platform/core/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace testing_support {

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Log::SetEcho(false);
    platform::World::Get().Reset();
    platform::EventSystem::Get().Clear();
    platform::World::Get().inputPhase = [] { platform::EventSystem::Get().ProcessInput(); };
    platform::Screen::Set(1080, 1920);
    dataDir_ = std::filesystem::temp_directory_path() /
               ("skewers-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir_);
    platform::System::SetPersistentDataPathOverride(dataDir_.string());
    platform::PlayerPrefs::Reload();
  }
  void TearDown() override {
    platform::World::Get().Reset();
    platform::PlayerPrefs::Reload();
    platform::System::SetPersistentDataPathOverride(std::nullopt);
    std::filesystem::remove_all(dataDir_);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::World::Get().Frame(1.0 / 60.0);
  }
  platform::World& world() { return platform::World::Get(); }
  std::filesystem::path dataDir_;
};

}  // namespace testing_support
