// Every registered scene's builder sets every reference its components use.
#include <gtest/gtest.h>

#include "app/GameRegistry.h"
#include "platform/core/World.h"
#include "startup/scenes/SceneReferences.h"
#include "support/WorldFixture.h"

namespace {

using SceneReferencesTest = testing_support::WorldTest;

TEST_F(SceneReferencesTest, EverySceneSetsEveryReference) {
  app::RegisterGame();
  const auto names = platform::World::SceneNames();
  ASSERT_GE(names.size(), 3u);  // boot, game, gallery
  for (const std::string& name : names) {
    world().Reset();
    startup::refs::ClearMissing();
    world().LoadScene(name);
    world().Frame(1.0 / 60);
    EXPECT_TRUE(startup::refs::MissingReferences().empty())
        << name << ": " << testing::PrintToString(startup::refs::MissingReferences());
  }
}

}  // namespace
