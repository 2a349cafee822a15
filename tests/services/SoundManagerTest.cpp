#include <gtest/gtest.h>

#include "game/support/GameFixture.h"
#include "services/QX03SoundManager.h"
#include "services/QX03UseDataManager.h"

namespace {

using services::QX03UseDataManager;
using services::SilentChannel;

class Sound : public gametest::CleanWorld {
 protected:
  void SetUp() override {
    CleanWorld::SetUp();
    auto* object = platform::World::Get().CreateObject("Sound");
    sound = object->AddComponent<services::QX03SoundManager>();
    sound->bgSound = bg;
    sound->clickAS = click;
    sound->cmpEffAS = cmp;
  }
  services::QX03SoundManager* sound = nullptr;
  std::shared_ptr<SilentChannel> bg = std::make_shared<SilentChannel>();
  std::shared_ptr<SilentChannel> click = std::make_shared<SilentChannel>();
  std::shared_ptr<SilentChannel> cmp = std::make_shared<SilentChannel>();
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
  EXPECT_EQ(click->plays(), 2);
  EXPECT_EQ(bg->plays(), 2);
}

TEST_F(Sound, SwitchingChangesMusicAndEffectAtOnceButNotTheClickNorPlayback) {
  sound->StartBgSound();
  sound->ButtonClick();
  sound->CloseSound();
  EXPECT_FLOAT_EQ(bg->volume(), 0);
  EXPECT_FLOAT_EQ(cmp->volume(), 0);
  EXPECT_FLOAT_EQ(click->volume(), 1);
  EXPECT_EQ(QX03UseDataManager::GetInt(QX03UseDataManager::SOUND_SWITCH, -5), 0);
  sound->OpenSound();
  EXPECT_FLOAT_EQ(bg->volume(), 1);
  EXPECT_FLOAT_EQ(cmp->volume(), 1);
  EXPECT_EQ(bg->plays(), 1);  // the music went on, it was not started again
  EXPECT_EQ(QX03UseDataManager::GetInt(QX03UseDataManager::SOUND_SWITCH, -5), 1);
}

}  // namespace
