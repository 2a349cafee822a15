// System facts: language tags, overrides.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/Log.h"
#include "platform/System.h"

using namespace platform;

// Both separators are accepted. A script such as Hant or a region such as TW picks the Chinese
// variant, a bare "zh" stays general, and a language without its own value becomes Other.
TEST(SystemTest, LocaleTagsMapToLanguages) {
  struct Case {
    const char* tag;
    SystemLanguage lang;
  } cases[] = {
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_CN", SystemLanguage::ChineseSimplified},
      {"zh-SG", SystemLanguage::ChineseSimplified},
      {"zh-Hant", SystemLanguage::ChineseTraditional},
      {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh-HK", SystemLanguage::ChineseTraditional},
      {"zh-MO", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::Chinese},
      {"en", SystemLanguage::English},
      {"en-US", SystemLanguage::English},
      {"fr-FR", SystemLanguage::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(System::LanguageFromTag(c.tag), c.lang) << c.tag;
}

TEST(SystemTest, OverridesWin) {
  System::SetLanguageOverride("zh-Hant");
  EXPECT_EQ(System::Language(), SystemLanguage::ChineseTraditional);
  // An empty optional lifts the override; each one is lifted after its check because it would
  // otherwise carry over into other tests in this process.
  System::SetLanguageOverride(std::nullopt);
  System::SetOfflineOverride(true);
  EXPECT_FALSE(System::NetworkReachable());
  System::SetOfflineOverride(std::nullopt);
  System::SetPersistentDataPathOverride("/tmp/skewers-system-test");
  // The path comes back with a closing slash that was not in the override.
  EXPECT_EQ(System::PersistentDataPath(), "/tmp/skewers-system-test/");
  System::SetPersistentDataPathOverride(std::nullopt);
}

TEST(SystemTest, WithoutAHomeFolderTheDataFolderIsNamedInTheLog) {
  std::optional<std::string> home, xdg;
  // Copied into a string, because the pointer from getenv may not outlive the unsetenv below. An
  // empty optional means the variable was not set, so it is not created later.
  if (const char* h = std::getenv("HOME")) home = h;
  if (const char* x = std::getenv("XDG_DATA_HOME")) xdg = x;
  ::unsetenv("HOME");
  ::unsetenv("XDG_DATA_HOME");
  platform::System::SetPersistentDataPathOverride(std::nullopt);
  platform::LogCapture log;
  const std::string dir = platform::System::PersistentDataPath();
  // Called again only to show that the log line is not repeated.
  platform::System::PersistentDataPath();
  if (home) ::setenv("HOME", home->c_str(), 1);
  if (xdg) ::setenv("XDG_DATA_HOME", xdg->c_str(), 1);
  EXPECT_TRUE(dir.ends_with("/userdata/")) << dir;
  EXPECT_EQ(log.Count("saved data goes to " + dir), 1) << "said once, not on every save";
  std::filesystem::remove_all(dir);
}
