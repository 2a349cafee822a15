// The legacy animation component and the two generic players: the animation player and the
// pooled sound player.
#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "sdl/audio/Audio.h"
#include "sdl/audio/AudioSource.h"
#include "services/AnimationController.h"
#include "services/SoundManager.h"
#include "support/WorldFixture.h"

namespace startup_tests {
namespace {
using platform::AnimatedProperty;

class PlayersTest : public testing_support::WorldTest {
 protected:
  // An object whose clip "Slide" moves it from x 0 to x 200 over 2 s and fades its image.
  platform::Animation* MakeAnimated() {
    auto* object = world().CreateObject("Animated");
    object->AddComponent<platform::Image>();
    auto clip = std::make_shared<platform::AnimationClip>("Slide");
    // The keys are listed last time first, yet the tests expect x 100 at 1 s and 200 at 2 s, so
    // curves must play in time order whatever order their keys are given in.
    clip->AddCurve({"", AnimatedProperty::PositionX, {{2, 200}, {0, 0}}});
    // The fade ends at 1 s while the slide runs on, so the clip's 2 s length comes from its
    // longest curve.
    clip->AddCurve({"", AnimatedProperty::Alpha, {{0, 1}, {1, 0.5f}}});
    auto* animation = object->AddComponent<platform::Animation>();
    animation->AddClip(clip);
    return animation;
  }
  static float X(platform::Animation* a) { return a->gameObject()->localPosition().x; }
};

TEST_F(PlayersTest, ClipPlaysForwardsAndRaisesItsEnd) {
  auto* animation = MakeAnimated();
  std::vector<std::string> ended;
  animation->onClipEnd = [&](const std::string& name) { ended.push_back(name); };
  ASSERT_TRUE(animation->Play("Slide"));
  // At 60 frames a second this is 1 s, half the clip: x = 200 × 1/2 = 100. One frame moves x by
  // about 1.67, so the tolerance of 1 notices a play that is a whole frame off.
  Frames(60);
  EXPECT_NEAR(X(animation), 100, 1);
  EXPECT_FLOAT_EQ(animation->gameObject()->GetComponent<platform::Image>()->color.a, 0.5f);
  EXPECT_TRUE(animation->isPlaying());
  // Frame 121 in all: the clip ends at frame 120, and one more absorbs rounding in the summed
  // steps.
  Frames(61);
  EXPECT_FLOAT_EQ(X(animation), 200);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(ended, std::vector<std::string>{"Slide"});
  platform::LogCapture log;
  EXPECT_FALSE(animation->Play("Missing"));
  EXPECT_TRUE(log.Contains("no clip named 'Missing'"));
}

TEST_F(PlayersTest, ReversePlayRunsFromTheLastFrameToTheFirstAndCallsBackAfterItsLength) {
  auto* animation = MakeAnimated();
  int calls = 0;
  // The last argument asks for reverse play. The pose has to be set inside this call, because x is
  // read before another frame runs.
  services::AnimationController::Play(
      animation, "Slide", [&] { ++calls; }, true);
  EXPECT_FLOAT_EQ(X(animation), 200);  // starts at its last frame
  Frames(60);
  EXPECT_NEAR(X(animation), 100, 1);
  // Sixty frames have passed since Play, so taking 1 s off gives the time at which it was called.
  const double start = platform::Time::timeAsDouble() - 1.0;
  // Single frames stop the clock on the frame that called back; the limit of 200 ends the loop if
  // no call comes.
  for (int i = 0; i < 200 && calls == 0; ++i) Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(platform::Time::timeAsDouble() - start, 2.0, 1.5 / 60);
  EXPECT_NEAR(X(animation), 0, 0.5);
  // Without a callback the play just ends; the controller is the one object it made.
  services::AnimationController::Play(animation, "Slide", nullptr, false);
  Frames(130);
  EXPECT_FLOAT_EQ(X(animation), 200);
  EXPECT_EQ(world().Find("AnimationController"), services::AnimationController::GetInstance()->gameObject());
}

class SoundManagerTest : public testing_support::WorldTest {
 protected:
  static platform::SceneObject* Root() { return services::SoundManager::GetSoundManager()->gameObject(); }
  // Channels are children of the manager's object: "BG" for the background, otherwise named after
  // the clip. A channel that has ended gives null.
  static platform::AudioSource* Source(const std::string& channel) {
    auto* object = Root()->Find(channel);
    return object ? object->GetComponent<platform::AudioSource>() : nullptr;
  }
  std::shared_ptr<platform::AudioClip> music = platform::AudioClip::Silent("music", 1.0f);
  std::shared_ptr<platform::AudioClip> click = platform::AudioClip::Silent("click", 0.25f);
};

TEST_F(SoundManagerTest, SavedMuteAppliesToChannelsStartedAfterItIsRead) {
  services::SoundManager::Play(click, true, false);
  platform::PlayerPrefs::SetInt("isMute", 1);
  // The preference was written directly, so this call is what makes the manager take up the saved
  // value.
  EXPECT_TRUE(services::SoundManager::IsMute());
  services::SoundManager::Play(music, true, true);
  EXPECT_TRUE(Source("BG")->mute());
  EXPECT_FALSE(Source("click")->mute());  // already playing: keeps its state
  services::SoundManager::SetIsMute(false);
  EXPECT_FALSE(Source("BG")->mute());
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("isMute", -1), 0);
}

TEST_F(SoundManagerTest, BackgroundChannelIsReusedAndEndsWithItsClip) {
  // The list of plays is shared by all tests, so it is emptied for the sizes below to count this
  // test's plays alone.
  platform::Audio::ClearPlayed();
  services::SoundManager::Play(music, false, true);
  Frames(30);
  ASSERT_EQ(platform::Audio::Played().size(), 1u);
  services::SoundManager::Play(music, false, true);  // same clip, still playing: no restart
  EXPECT_EQ(platform::Audio::Played().size(), 1u);
  // The first play is now 70 frames old, about 1.17 s. Had the second call restarted the clip,
  // only 40 frames (0.67 s) would have passed and the channel would still be there.
  Frames(40);  // past the clip's 1 s
  EXPECT_EQ(Root()->Find("BG"), nullptr);
  services::SoundManager::Play(music, false, true);
  EXPECT_NE(Root()->Find("BG"), nullptr);
  services::SoundManager::Play(nullptr, false, true);  // no clip stops the music
  EXPECT_EQ(Root()->Find("BG"), nullptr);
}

TEST_F(SoundManagerTest, EveryEffectGetsAChannelThatRemovesItself) {
  services::SoundManager::SetVolume(0.4f);
  services::SoundManager::Play(click, false, false);
  services::SoundManager::Play(click, false, false);
  services::SoundManager::Play(nullptr, false, false);
  // Two channels under one name: effects are not reused as the background is, and the null clip
  // adds none.
  ASSERT_EQ(Root()->childCount(), 2);
  EXPECT_FLOAT_EQ(Source("click")->volume(), 0.4f);
  // About 0.33 s, past the click's 0.25 s (15 frames).
  Frames(20);
  EXPECT_EQ(Root()->childCount(), 0);
}

}  // namespace
}  // namespace startup_tests
