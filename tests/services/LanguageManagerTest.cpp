#include <gtest/gtest.h>

#include "game/support/GameFixture.h"
#include "services/QX03LanguageManager.h"

namespace {

using Language = gametest::CleanWorld;

struct Case {
  const char* lang;
  const char* key;
  const char* suffix;
  const char* expected;
};

TEST_F(Language, LooksUpByTheDeviceLanguageAndAppendsTheSuffixUntranslated) {
  const Case cases[] = {
      {"zh-Hans", "得分", ":", "得分:"},
      {"zh", "最高得分", "", "最高得分"},
      {"en", "得分", ":", "Score:"},
      {"en", "当前分数", "", "Score"},
      {"en", "简单模式", "", "Easy "},
      {"zh-Hant", "最高得分", "", "Max Score"},  // Traditional Chinese reads English
      {"fr", "确定", "", "Enter"},
      {"en", "未知的字", "!", ">>>未知的字<<<!"},
      {"zh-Hans", "未知的字", "!", "未知的字!"},
      // The restart question carries exactly one question mark.
      {"en", "确定要重新开始本次挑战吗", "?", "Are you sure you want to restart it?"},
      {"en", "在上一难度关卡至少串成一串才能解锁本难度关卡", "!",
       "Make at least one skewer on the previous difficulty to unlock this one!"},
      {"en", "没有广告!", "", "No ads available"},
      {"en", "进度无法保存", "", "Progress cannot be saved"},
      {"zh-Hans", "进度无法保存", "", "进度无法保存"},
      {"en", "另一个游戏正在使用存档", "", "Another copy of the game is using the saved data"},
      {"en", "广告", "", "Ad"},
  };
  auto* texts = services::QX03LanguageManager::Instance();
  for (const Case& c : cases) {
    platform::System::SetLanguageOverride(std::string(c.lang));
    EXPECT_EQ(texts->GetString(c.key, c.suffix), c.expected) << c.lang << " " << c.key;
  }
}

TEST_F(Language, TableHoldsEveryTextTheGameAsksFor) {
  // The game's texts (the last ones: progress cannot be saved, another copy holds the saved data, the house-ad card's
  // tag, the hint's three, the start screen's Continue, the result panel's "New best!" and unlock line, the settings
  // panel's fourteen, the statistics page's nine and today's deal's nine) plus the two wordings it asks for without
  // an English entry of its own.
  EXPECT_EQ(services::QX03LanguageManager::Instance()->ch2enDataAry.size(), 67u);
}

}  // namespace
