// The splash logo's timeline: when the star shows, when the end event fires, the replay, and
// the company name by language.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/System.h"
#include "platform/core/Time.h"
#include "startup/Logo.h"
#include "support/WorldFixture.h"

namespace startup_tests {
namespace {
using startup::Logo;

// Seconds per simulated frame, for tolerances and for turning frame counts into time.
constexpr double kFrame = 1.0 / 60.0;

// Tests build their logo in code with MakeLogo and step the world until a condition holds;
// endTimes collects the game time of each end event through endAction.
class LogoTest : public testing_support::WorldTest {
 protected:
  void TearDown() override {
    platform::System::SetLanguageOverride(std::nullopt);
    WorldTest::TearDown();
  }
  Logo* MakeLogo(int images, float maxTime) {
    auto* object = world().CreateObject("Logo");
    auto* logo = object->AddComponent<Logo>();
    logo->maxTime = maxTime;
    logo->companyName = "优米游戏";
    logo->companyNameEn = "Yumi Games";
    for (int i = 0; i < images; ++i)
      logo->imgList.emplace_back(world().CreateObject("Piece", object)->AddComponent<platform::Image>());
    auto* star = world().CreateObject("Star", object);
    // Divided by kRestScale so that the star measures 98 x 112 once it is drawn at that scale.
    star->sizeDelta = {98 / Logo::kRestScale, 112 / Logo::kRestScale};
    // Starts hidden, so the first frame that finds it active is the moment the logo shows it.
    star->SetActive(false);
    logo->starImg = star->AddComponent<platform::Image>();
    logo->nameMaskImg = world().CreateObject("NameMask", object)->AddComponent<platform::Image>();
    logo->companyNameTxt = world().CreateObject("Name", object)->AddComponent<platform::Label>();
    // Capturing the fixture works because TearDown resets the world before endTimes is destroyed.
    logo->endAction = [this] { endTimes.push_back(platform::Time::timeAsDouble()); };
    return logo;
  }
  // Game time of the first frame after which `done` holds.
  template <class Pred>
  double TimeWhen(Pred done, int maxFrames = 1200) {
    // The frame runs before the check, so at least one frame passes even if the condition already
    // holds. Reaching the limit gives -1, far from any expected time; callers that ignore the
    // result leave it to their next expectations to notice.
    for (int i = 0; i < maxFrames; ++i) {
      Frames(1);
      if (done()) return platform::Time::timeAsDouble();
    }
    return -1;
  }
  std::vector<double> endTimes;
};

// End event time for n images and maxTime m: every phase follows m, the two 0.5 s delays do not.
double EndEventTime(int n, double m) {
  // For n = 5 and m = 5 the images take 0.1 * 4 + 0.25 = 0.65 s, d is 0.25 and e is 0.2, so the
  // sum is 0.65 + 0.2 + 1 + 1.125 + 0.5 + 0.3 + 0.5 = 4.275 s.
  const double images = m / 50 * (n - 1) + m / 20;
  const double d = m / 20, e = m / 25;
  return images + m / 25 + m / 5 + (0.5 + 2 * d + d / 2) + m / 10 + (e + e / 2) + 0.5;
}

TEST_F(LogoTest, TimelineFollowsImageCountAndMaxTime) {
  struct Case {
    int images;
    float maxTime;
    double starShows;
  };
  // Moments are frame-quantised: a phase begins on the frame after the one before it ends.
  for (const Case c : {Case{1, 5, 0.25}, Case{10, 5, 1.15}, Case{5, 5, 0.65}, Case{5, 10, 1.3}}) {
    SCOPED_TRACE(testing::Message() << c.images << " images, maxTime " << c.maxTime);
    world().Reset();
    // The list belongs to the fixture and outlives the world's reset; an entry left from the
    // previous case would end the second wait after one frame.
    endTimes.clear();
    auto* logo = MakeLogo(c.images, c.maxTime);
    auto* star = logo->starImg.get()->gameObject();
    EXPECT_NEAR(TimeWhen([&] { return star->activeSelf(); }), c.starShows, 1.5 * kFrame);
    // This wait goes on from the frame where the star appeared, yet is compared with the whole
    // duration, because TimeWhen returns absolute game time.
    EXPECT_NEAR(TimeWhen([&] { return !endTimes.empty(); }), EndEventTime(c.images, c.maxTime), 2 * kFrame);
  }
}

TEST_F(LogoTest, StarRestsWhereTheSceneSaysAfterTheEnd) {
  auto* logo = MakeLogo(5, 5);
  auto* first = logo->imgList.front().get();
  auto* last = logo->imgList.back().get();
  Frames(3);  // an image waits for its turn invisible at full scale
  EXPECT_FLOAT_EQ(last->gameObject()->localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(last->color.a, 0.0f);
  TimeWhen([&] { return logo->IsEnd; });
  auto* star = logo->starImg.get()->gameObject();
  EXPECT_EQ(star->pivot.y, 0.0f);
  EXPECT_NEAR(star->localPosition().x, 49, 1e-3);
  EXPECT_NEAR(star->localPosition().y, 95, 1e-3);
  EXPECT_NEAR(star->localScale.y, Logo::kRestScale, 1e-4);
  EXPECT_NEAR(std::fmod(star->localRotation, 360.0f), 0, 1e-3);  // upright after its turns
  EXPECT_NEAR(first->gameObject()->localScale.x, Logo::kRestScale, 1e-4);
  EXPECT_FLOAT_EQ(first->color.a, 1.0f);
  EXPECT_EQ(logo->nameMaskImg.get()->gameObject()->sizeDelta.x, 0);
}

TEST_F(LogoTest, LeftOnScreenTheSplashReplaysAndFiresAgain) {
  auto* logo = MakeLogo(5, 5);
  TimeWhen([&] { return logo->IsEnd; });
  // Counting frames instead of seconds lets the replay delay be compared exactly.
  const long endFrame = platform::Time::frameCount();
  TimeWhen([&] { return !logo->IsEnd; });
  EXPECT_EQ(platform::Time::frameCount() - endFrame, Logo::kReplayFrames);
  EXPECT_EQ(endTimes.size(), 1u);
  auto* star = logo->starImg.get()->gameObject();
  EXPECT_NEAR(star->localScale.x, Logo::kRestScale, 1e-4);  // keeps its place until the images are in
  TimeWhen([&] { return star->localScale.x == 0.0f; });
  TimeWhen([&] { return endTimes.size() == 2; });
  // Expected is the replay wait plus one pass less 0.5 s, here 4.275 - 0.5 = 3.775 s.
  EXPECT_NEAR(endTimes[1] - endTimes[0], Logo::kReplayFrames * kFrame + EndEventTime(5, 5) - 0.5, 10 * kFrame);
}

TEST_F(LogoTest, CompanyNameFollowsTheSystemLanguage) {
  const std::pair<const char*, const char*> cases[] = {{"zh", "优米游戏"},
                                                       {"zh-Hans", "优米游戏"},
                                                       {"zh-Hant", "Yumi Games"},
                                                       {"en", "Yumi Games"},
                                                       {"fr", "Yumi Games"}};
  for (auto [tag, expected] : cases) {
    world().Reset();
    // Set before the logo's first frame, so that the name is chosen under this tag. Of the Chinese
    // tags, zh-Hant expects the English name.
    platform::System::SetLanguageOverride(tag);
    auto* logo = MakeLogo(1, 5);
    Frames(1);
    EXPECT_EQ(logo->companyNameTxt.get()->text, expected) << tag;
  }
}

}  // namespace
}  // namespace startup_tests
