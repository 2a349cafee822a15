// The archive manager's loading, sprite routing and unloading, and the atlas request manager.
#include <gtest/gtest.h>

#include <algorithm>

#include "sdl/assets/AtlasRequest.h"
#include "startup/ABManager.h"
#include "startup/AtlasRequestManager.h"
#include "startup/PackageFixture.h"

namespace startup_tests {
namespace {
using startup::ABManager;

class ArchiveManagerTest : public PackageTest {
 protected:
  ABManager* CreateManager() { return world().CreateObject("ABManager")->AddComponent<ABManager>(); }
  // The manager after its loading routine has run to the end.
  ABManager* LoadedManager() {
    auto* manager = CreateManager();
    // The first frame loads two archives and the next two load one each, so the fourth frame is to
    // spare.
    Frames(4);
    return manager;
  }
};

TEST_F(ArchiveManagerTest, SpritesRouteBySecondPathSegment) {
  auto* manager = LoadedManager();
  // Without loaded archives sprites would come from the Resources folder, and the atlas checks
  // below would mean nothing.
  ASSERT_EQ(manager->LoadedNames().size(), 4u);
  struct Case {
    const char* path;
    const char* atlas;
    const char* sprite;
  };
  // Both atlases hold "2_1", so the sprite's name alone cannot show the route. "Image/Faces/2_1"
  // has "Faces" as its second piece and goes to FacesAtlas; any other second piece here, even an
  // empty one, goes to ItemAtlas. The last piece names the sprite.
  const Case cases[] = {
      {"Image/ItemIcons/ItemIcon07", "ItemAtlas", "ItemIcon07"},
      {"Image/ItemIcons/ItemIcon014", "ItemAtlas", "ItemIcon014"},
      {"Image/ItemRIcons/ItemRIcon012", "ItemAtlas", "ItemRIcon012"},
      {"Image/Faces/2_1", "FacesAtlas", "2_1"},
      {"Image/Faces/3_2", "FacesAtlas", "3_2"},
      {"Image/faces/2_1", "ItemAtlas", "2_1"},   // the match is case-sensitive
      {"Faces/Image/2_1", "ItemAtlas", "2_1"},   // only the second segment decides
      {"Image//Faces/2_1", "ItemAtlas", "2_1"},  // an empty piece counts as a segment
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto sprite = manager->GetSprite(c.path);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->atlas, c.atlas);
    EXPECT_EQ(sprite->name, c.sprite);
  }
  platform::LogCapture log;
  // Two ways to get no sprite: the routed atlas does not hold it, or the path has a single segment
  // and so no second one to route by.
  EXPECT_EQ(manager->GetSprite("Image/Faces/9_9"), nullptr);
  EXPECT_EQ(manager->GetSprite("Image"), nullptr);
  EXPECT_TRUE(log.Contains("names no atlas"));
}

TEST_F(ArchiveManagerTest, BeforeAnyArchiveSpritesComeFromTheBuiltInResources) {
  auto* manager = CreateManager();  // not started yet: nothing loaded
  auto sprite = manager->GetSprite("Image/Faces/2_1");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "2_1");
  // The loose image is 6 × 4 while atlas frames are 8 × 8, so the size proves where the sprite
  // came from.
  EXPECT_EQ(sprite->w, 6);
  EXPECT_EQ(sprite->h, 4);
  platform::LogCapture log;
  // This sprite exists only in an atlas, so it cannot be found before the archives load.
  EXPECT_EQ(manager->GetSprite("Image/Faces/3_2"), nullptr);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ArchiveManagerTest, GetBundleOfANameNotLoadedLogsAndGivesNone) {
  auto* manager = LoadedManager();
  EXPECT_NE(manager->GetBundle("gameatlas"), nullptr);
  platform::LogCapture log;
  // Archive names match by exact case, so this is as unknown as "music" and logs the same message.
  EXPECT_EQ(manager->GetBundle("GameAtlas"), nullptr);
  EXPECT_EQ(manager->GetBundle("music"), nullptr);
  EXPECT_EQ(log.Count("no archive is loaded under the name"), 2);
}

TEST_F(ArchiveManagerTest, AMissingArchiveStopsLoadingWithItsName) {
  fs::remove_all(package_ / "sound");
  platform::LogCapture log;
  auto* manager = LoadedManager();
  // Archives load in a fixed order. The two before "sound" stay loaded, and "mainqx03" after it is
  // not tried although its folder exists.
  EXPECT_EQ(manager->LoadedNames(), (std::vector<std::string>{"font", "gameatlas"}));
  EXPECT_NE(manager->loadError().find("sound"), std::string::npos);
  EXPECT_TRUE(log.Contains("Start-up stopped"));
}

TEST_F(ArchiveManagerTest, DestroyingTheManagerUnloadsItsArchives) {
  auto* manager = LoadedManager();
  // Asks the global list of open archives, since the manager cannot be asked once it is destroyed.
  // The list is kept in a local so that begin and end belong to the same container.
  auto isOpen = [](const std::string& name) {
    auto loaded = platform::Archive::Loaded();
    return std::any_of(loaded.begin(), loaded.end(), [&](auto& a) { return a->name() == name; });
  };
  EXPECT_TRUE(isOpen("gameatlas"));
  // No frame runs before the checks, so the instance must be cleared and the archives closed
  // within this call. The manager pointer must not be used afterwards.
  world().Destroy(manager->gameObject());
  EXPECT_EQ(ABManager::Instance(), nullptr);
  for (const char* name : ABManager::kArchiveNames) EXPECT_FALSE(isOpen(name)) << name;
}

TEST_F(ArchiveManagerTest, EachAtlasTagIsServedOnce) {
  LoadedManager();
  auto* requests = world().CreateObject("AtlasRequestManager")->AddComponent<startup::AtlasRequestManager>();
  platform::LogCapture log;
  int answers = 0;
  std::shared_ptr<platform::SpriteAtlas> served;
  auto onLoaded = [&](std::shared_ptr<platform::SpriteAtlas> atlas) { ++answers, served = atlas; };

  EXPECT_EQ(platform::AtlasRequest::Raise("FacesAtlas", onLoaded), 1);
  ASSERT_NE(served, nullptr);
  EXPECT_EQ(served->name(), "FacesAtlas");
  platform::AtlasRequest::Raise("FacesAtlas", onLoaded);
  EXPECT_EQ(answers, 1);
  // Both requests reached the manager and were logged, but only the first called back.
  EXPECT_EQ(log.Count("Loading Sprite atlas! SpriteAtlas:FacesAtlas"), 2);

  // A tag the archive does not hold is answered with none, and only once too.
  platform::AtlasRequest::Raise("NoSuchAtlas", onLoaded);
  platform::AtlasRequest::Raise("NoSuchAtlas", onLoaded);
  EXPECT_EQ(answers, 2);
  // The null replaced the FacesAtlas served earlier, which shows that the callback really ran for
  // the unknown tag.
  EXPECT_EQ(served, nullptr);
  // Four requests leave two entries: one for each tag, whether or not its atlas was found.
  EXPECT_EQ(requests->_spriteAtlasToLoad.size(), 2u);

  world().Destroy(requests->gameObject());
  // Destroying the manager has to withdraw its handler, or this request would call into a
  // destroyed component.
  EXPECT_EQ(platform::AtlasRequest::Raise("ItemAtlas", onLoaded), 0);
  EXPECT_EQ(answers, 2);
}

}  // namespace
}  // namespace startup_tests
