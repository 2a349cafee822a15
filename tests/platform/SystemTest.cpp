// System facts: language tags, overrides.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/Log.h"
#include "platform/System.h"

using namespace platform;

// Checks how language tags map to languages, how overrides replace what the system reports, and
// where saved data goes when no home folder is set. Overrides and environment variables belong to
// the whole process, so each test that changes them puts them back, or later tests would see them.
TEST(SystemTest, LocaleTagsMapToLanguages) {
  // Script and region both decide the Chinese variant, with either separator; a bare "zh" stays
  // undecided, and a language not in the list becomes Other.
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
  System::SetLanguageOverride(std::nullopt);
  System::SetOfflineOverride(true);
  EXPECT_FALSE(System::NetworkReachable());
  System::SetOfflineOverride(std::nullopt);
  System::SetPersistentDataPathOverride("/tmp/skewers-system-test");
  // The path comes back with a closing slash, so file names can be appended directly.
  EXPECT_EQ(System::PersistentDataPath(), "/tmp/skewers-system-test/");
  System::SetPersistentDataPathOverride(std::nullopt);
}

// Without HOME the game never writes beside the program (an installed package's folder): the
// session's runtime folder, else a private temporary folder, named once in the log.
TEST(SystemTest, WithoutAHomeFolderTheDataFolderIsAPrivatePlaceNamedInTheLog) {
  // A variable that was not set has no value here and is unset again afterwards, rather than set
  // to an empty text.
  std::map<std::string, std::optional<std::string>> saved;
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
    if (const char* v = std::getenv(name)) saved[name] = v;
    ::unsetenv(name);
  }
  platform::System::SetPersistentDataPathOverride(std::nullopt);
  const std::filesystem::path runtime =
      std::filesystem::temp_directory_path() / ("skewers-runtime-test-" + std::to_string(::getpid()));
  platform::LogCapture log;
  const std::string temporary = platform::System::PersistentDataPath();
  // The second call must not add another log line; the count below checks that.
  platform::System::PersistentDataPath();
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  // The new variable takes effect at once, so the folder is worked out from the current
  // environment and not fixed by the first call.
  const std::string inRuntime = platform::System::PersistentDataPath();
  // Restored before the first expectation, so a failing check cannot leave the process without its
  // variables.
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
    saved[name] ? (void)::setenv(name, saved[name]->c_str(), 1) : (void)::unsetenv(name);

  EXPECT_EQ(inRuntime, (runtime / "skewers").string() + "/");
  const std::string tempDir = std::filesystem::temp_directory_path().string();
  EXPECT_EQ(temporary.rfind(tempDir + "/skewers-", 0), 0u) << temporary;
  EXPECT_TRUE(std::filesystem::is_directory(temporary));
  // The mask keeps the read, write and execute bits, which must be exactly 0700.
  EXPECT_EQ(std::filesystem::status(temporary).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all)
      << "nobody else may read or plant files in it";
  EXPECT_EQ(log.Count("saved data goes to " + temporary), 1) << "said once, not on every save";
  EXPECT_EQ(log.Count("saved data goes to " + inRuntime), 1);
  std::filesystem::remove_all(temporary);
  std::filesystem::remove_all(runtime);
}
