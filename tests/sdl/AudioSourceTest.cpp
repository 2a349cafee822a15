// Audio sources: what was played at which volume, playing for the clip's length, a voice per
// source, pause; the mixer on the dummy device, and the silent fallback without one.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "sdl/audio/Audio.h"
#include "sdl/audio/AudioSource.h"
#include "support/SdlTestSupport.h"

using namespace platform;

namespace {
class AudioSourceTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Audio::CloseDevice();
    Audio::ClearPlayed();
  }
  void TearDown() override {
    WorldTest::TearDown();  // sources give their voices back before the device closes
    Audio::CloseDevice();
  }
  AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto* source = world().CreateObject(name)->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->loop = loop;
    return source;
  }
};
}  // namespace

TEST_F(AudioSourceTest, SilentPlaysAreRecordedWithTheirVolumeAndLastTheClipsLength) {
  auto* click = Source("click", AudioClip::Silent("click", 0.1f));
  auto* music = Source("music", AudioClip::Silent("bgm", 0.1f), true);
  click->SetVolume(0.25f);
  music->SetMute(true);
  Frames(3);
  click->Play();
  music->Play();
  click->SetVolume(2.0f);
  EXPECT_EQ(click->volume(), 1.0f);  // clamped

  ASSERT_EQ(Audio::Played().size(), 2u);
  const PlayRecord& first = Audio::Played()[0];
  EXPECT_EQ(first.clip, "click");
  EXPECT_EQ(first.source, "click");
  EXPECT_EQ(first.volume, 0.25f);
  EXPECT_FALSE(first.loop);
  EXPECT_NEAR(first.time, 3.0f / 60, 1e-5);
  EXPECT_EQ(Audio::Played()[1].volume, 0.0f) << "a muted source is heard at volume 0";
  EXPECT_TRUE(Audio::Played()[1].loop);

  EXPECT_TRUE(click->isPlaying());
  Frames(5);
  EXPECT_TRUE(click->isPlaying());
  Frames(2);
  EXPECT_FALSE(click->isPlaying()) << "0.1 s is six frames";
  EXPECT_TRUE(music->isPlaying()) << "a loop plays until stopped";
  music->Stop();
  EXPECT_FALSE(music->isPlaying());

  auto* silentSource = Source("empty", nullptr);
  silentSource->Play();
  EXPECT_EQ(Audio::Played().size(), 2u) << "without a clip nothing plays";
}

TEST_F(AudioSourceTest, PausedGameTimeKeepsASoundWhereItStood) {
  auto* effect = Source("cmp", AudioClip::Silent("cmp", 0.1f));
  effect->Play();
  world().SetPaused(true);
  Frames(30);
  EXPECT_TRUE(effect->isPlaying());
  world().SetPaused(false);
  Frames(7);
  EXPECT_FALSE(effect->isPlaying());
}

TEST_F(AudioSourceTest, TheMixerGivesEverySourceItsOwnChannelAndVolume) {
  auto archive = app_tests::OpenFixtureArchive("sound");
  auto beep = archive->LoadAudioClip("beep");
  ASSERT_TRUE(beep);
  ASSERT_TRUE(Audio::OpenDevice()) << "the dummy audio driver opens";
  EXPECT_STREQ(Audio::Backend().name(), "mixer");
  auto* a = Source("a", beep, true);
  auto* b = Source("b", beep, true);
  a->SetVolume(0.5f);
  b->SetVolume(1.0f);
  a->Play();
  b->Play();
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 2) << "two channels";
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
  a->SetVolume(0);  // at once, while playing
  EXPECT_EQ(Mix_Volume(0, -1), 0);

  // A copy of a template source plays on a channel of its own.
  SceneObject* copy = world().Instantiate(*a->gameObject(), nullptr);
  copy->GetComponent<AudioSource>()->Play();
  EXPECT_EQ(Mix_Playing(-1), 3);

  // SDL_mixer marks a pause with the tick count, which still reads 0 in the first millisecond
  // after the device opened; a player never pauses that early.
  SDL_Delay(2);
  world().SetPaused(true);
  EXPECT_EQ(Mix_Paused(-1), 3);
  world().SetPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  b->Stop();
  EXPECT_FALSE(b->isPlaying());
}

TEST_F(AudioSourceTest, WithoutASoundDeviceAudioFallsBackToSilenceWithOneLogLine) {
  LogCapture log;
  const char* previous = SDL_getenv("SDL_AUDIODRIVER");
  const std::string saved = previous ? previous : "";
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(Audio::OpenDevice());
  SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  EXPECT_STREQ(Audio::Backend().name(), "silent");
  EXPECT_EQ(log.Count("audio: no sound device"), 1);
  EXPECT_EQ(log.Lines().size(), 1u);
  auto* source = Source("s", AudioClip::Silent("click", 1));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Audio::Played().size(), 1u);
}
