// Customer remarks by face, mood and language.
#include <set>

#include "game/QX03NPCManager.h"
#include "game/support/GameFixture.h"

namespace {

using Remarks = gametest::CleanWorld;

std::set<std::string> Draws(int face, int mood) {
  std::set<std::string> seen;
  // Remarks are drawn at random and the set keeps the distinct ones. With three texts drawn
  // evenly, the chance that 200 draws miss one is about 3 × (2/3)^200, practically zero.
  for (int i = 0; i < 200; ++i) seen.insert(game::QX03NPCManager::Instance()->GetNpsDialog(face, mood));
  return seen;
}

TEST_F(Remarks, EachFaceAndMoodDrawsFromItsOwnTexts) {
  const struct {
    int face, mood;
    size_t count;
  } rows[] = {{1, 1, 3}, {1, 2, 1}, {1, 3, 2}, {1, 4, 2}, {2, 3, 3}, {2, 4, 3}, {3, 3, 2}, {3, 4, 3}, {2, 5, 3}};
  for (auto r : rows) EXPECT_EQ(Draws(r.face, r.mood).size(), r.count) << r.face << "/" << r.mood;
  // This face and mood have a single text, so the first element is the whole set.
  EXPECT_EQ(*Draws(1, 2).begin(), "The process of waiting is to enjoy the process of making delicious food.");
  // Mood 6 has no texts of its own to show: it draws the same set as mood 5.
  for (int face = 1; face <= 3; ++face) EXPECT_EQ(Draws(face, 5), Draws(face, 6)) << face;
}

TEST_F(Remarks, TheLanguageRuleOfTheTextsPicksTheTable) {
  platform::System::SetLanguageOverride(std::string("zh-Hans"));
  EXPECT_EQ(Draws(2, 2), std::set<std::string>{"味道还算不错，下次来看速度上会不会有所提升。"});
  EXPECT_EQ(Draws(3, 2), std::set<std::string>{"没关系，只要味道好，我还可以再多等一会儿。"});
  // Only the simplified tag selects the Chinese table here; the traditional one gets English. The
  // change applies to the next draw without any reload.
  platform::System::SetLanguageOverride(std::string("zh-Hant"));
  EXPECT_EQ(Draws(2, 2),
            std::set<std::string>{"The taste is not bad, Will there be any improvement in speed next time?"});
  EXPECT_TRUE(Draws(1, 1).count("Veritable \"LV\" in barbecue industry!"));
}

}  // namespace
