/*
 * Compares the built package archives with the sources they come from. The expected entry names
 * are derived from the sound and atlas sources, then held against both the archive's real entries
 * and the list in its own manifest. A separate test names the sounds that must exist, because a
 * deleted source would also vanish from the derived expectation.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PackageFiles.h"

namespace {
using assets_test::Archive;

// What each archive must hold, from the sources in assets/.
std::set<std::string> ExpectedEntries(const std::string& archive) {
  std::set<std::string> entries = {"manifest.json"};
  if (archive == "font") entries.insert({"fonts/GameFont.otf", "fonts/GameFontLatin.ttf"});
  if (archive == "sound") {
    for (const std::string& clip : assets_test::SourceStems("assets/sounds", ".notes"))
      entries.insert(assets_test::ClipEntry(clip));
  }
  for (const auto& source : assets_test::SourceAtlases()) {
    if (source.archive != archive) continue;
    entries.insert("atlases/" + source.atlas + ".png");
    entries.insert("atlases/" + source.atlas + ".json");
  }
  return entries;
}

TEST(ArchiveContents, EveryArchiveOpensAndHoldsExactlyItsEntries) {
  for (const std::string name : {"font", "gameatlas", "sound", "mainqx03"}) {
    SCOPED_TRACE(name);
    Archive archive(name);
    ASSERT_TRUE(archive.IsOpen()) << archive.Error();
    const std::set<std::string> entries = archive.Entries();
    EXPECT_EQ(entries, ExpectedEntries(name));

    // With exceptions turned off, bad JSON gives a discarded value, which the next assertion
    // reports.
    const auto manifest = nlohmann::json::parse(archive.Read("manifest.json").value_or(""), nullptr, false);
    ASSERT_FALSE(manifest.is_discarded());
    EXPECT_EQ(manifest["archive"], name);
    std::set<std::string> listed(manifest["entries"].begin(), manifest["entries"].end());
    // Added by hand so that the manifest's list can be compared with the full set of entries,
    // which includes the manifest itself.
    listed.insert("manifest.json");
    EXPECT_EQ(listed, entries);
  }
}

TEST(ArchiveContents, TheGameSoundsAreAllThere) {
  const auto clips = assets_test::SourceStems("assets/sounds", ".notes");
  for (const std::string clip : {"bgm", "click", "cmp"}) EXPECT_TRUE(clips.count(clip)) << clip;
}

}  // namespace
