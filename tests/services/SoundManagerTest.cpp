/*
 * Checks how the stored sound switch drives the volumes of the music source and two effect
 * sources. Each test builds one manager, wires it by hand to silent clips, calls it, and then
 * reads the volumes, the stored switch and the list of started plays. Switched-off sounds still
 * start, at volume 0, so loudness and playback are checked separately.
 */
#include <gtest/gtest.h>

#include "game/support/GameFixture.h"
#include "sdl/audio/Audio.h"
#include "services/QX03SoundManager.h"
#include "services/QX03UseDataManager.h"

namespace {

using platform::AudioSource;
using services::QX03UseDataManager;

class Sound : public gametest::CleanWorld {
 protected:
  void SetUp() override {
    CleanWorld::SetUp();
    platform::Audio::ClearPlayed();
    auto* object = platform::World::Get().CreateObject("Sound");
    sound = object->AddComponent<services::QX03SoundManager>();
    bg = Source(object, "bgm");
    click = Source(object, "click");
    cmp = Source(object, "cmp");
    // No scene builder runs here, so the references must be set before a test calls the manager.
    sound->bgSound = platform::Ref<AudioSource>(bg);
    sound->clickAS = platform::Ref<AudioSource>(click);
    sound->cmpEffAS = platform::Ref<AudioSource>(cmp);
  }
  static AudioSource* Source(platform::SceneObject* parent, const std::string& clip) {
    auto* source = platform::World::Get().CreateObject(clip, parent)->AddComponent<AudioSource>();
    // Thirty seconds outlasts these tests, which run no frames, so a source stops playing only if
    // the manager stops it.
    source->clip = platform::AudioClip::Silent(clip, 30);
    return source;
  }
  static int Plays(const std::string& clip) {
    int n = 0;
    for (auto& play : platform::Audio::Played()) n += play.clip == clip;
    return n;
  }
  services::QX03SoundManager* sound = nullptr;
  AudioSource* bg = nullptr;
  AudioSource* click = nullptr;
  AudioSource* cmp = nullptr;
};

TEST_F(Sound, EveryPlayFollowsTheStoredSwitch) {
  sound->StartBgSound();
  sound->ButtonClick();
  sound->CmpEffVoice();
  EXPECT_EQ(services::QX03SoundManager::Instance(), sound);
  EXPECT_FLOAT_EQ(bg->volume(), 1);
  EXPECT_FLOAT_EQ(click->volume(), 1);
  EXPECT_FLOAT_EQ(cmp->volume(), 1);

  QX03UseDataManager::SetData(QX03UseDataManager::SOUND_SWITCH, 2);  // anything but 1 is off
  sound->ButtonClick();
  sound->StartBgSound();
  sound->CmpEffVoice();
  EXPECT_FLOAT_EQ(click->volume(), 0);
  EXPECT_FLOAT_EQ(bg->volume(), 0);
  EXPECT_FLOAT_EQ(cmp->volume(), 0);
  // The second play of each was at volume 0 and is still counted.
  EXPECT_EQ(Plays("click"), 2);
  EXPECT_EQ(Plays("bgm"), 2);
}

TEST_F(Sound, SwitchingChangesMusicAndEffectAtOnceButNotTheClickNorPlayback) {
  sound->StartBgSound();
  sound->ButtonClick();
  sound->CloseSound();
  EXPECT_FLOAT_EQ(bg->volume(), 0);
  EXPECT_FLOAT_EQ(cmp->volume(), 0);
  // The click keeps its old volume until the next ButtonClick reads the switch.
  EXPECT_FLOAT_EQ(click->volume(), 1);
  // The default of -5 is neither switch value, so a missing key cannot pass for a stored 0.
  EXPECT_EQ(QX03UseDataManager::GetInt(QX03UseDataManager::SOUND_SWITCH, -5), 0);
  sound->OpenSound();
  EXPECT_FLOAT_EQ(bg->volume(), 1);
  EXPECT_FLOAT_EQ(cmp->volume(), 1);
  EXPECT_EQ(Plays("bgm"), 1);  // the music went on, it was not started again
  EXPECT_TRUE(bg->isPlaying());
  EXPECT_EQ(QX03UseDataManager::GetInt(QX03UseDataManager::SOUND_SWITCH, -5), 1);
}

}  // namespace
