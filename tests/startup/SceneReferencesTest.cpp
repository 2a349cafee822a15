// Every registered scene's builder sets every reference its components use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameRegistry.h"
#include "game/QX003CmpEffect.h"
#include "game/QX03GameItem.h"
#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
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

// Components use their references unguarded, trusting this check: it must see the inactive
// templates that copies are made from, and name what is missing.
TEST_F(SceneReferencesTest, AnUnsetReferenceOfATemplateIsNamed) {
  app::RegisterGame();
  world().LoadScene("MainQX03");
  game::QX03Manager* hub = game::Hub();
  ASSERT_NE(hub, nullptr);
  ASSERT_FALSE(hub->cmpEffectClone->gameObject()->activeInHierarchy());
  hub->cmpEffectClone->qiuImg = {};
  hub->gamePanel->itemClone->stepTxt2 = {};
  startup::refs::ClearMissing();
  startup::refs::CheckScene(world());
  const auto& missing = startup::refs::MissingReferences();
  ASSERT_EQ(missing.size(), 2u) << testing::PrintToString(missing);
  const auto named = [&](const std::string& end) {
    return std::any_of(missing.begin(), missing.end(), [&](const std::string& m) {
      return m.size() > end.size() && m.compare(m.size() - end.size(), end.size(), end) == 0;
    });
  };
  EXPECT_TRUE(named(".qiuImg")) << testing::PrintToString(missing);
  EXPECT_TRUE(named(".stepTxt2")) << testing::PrintToString(missing);
}

}  // namespace
