#pragma once
// Facts about the device the game runs on: language, network, platform and folders.
// Every fact can be overridden from the command line so runs are reproducible.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class SystemLanguage { Chinese, ChineseSimplified, ChineseTraditional, English, Other };
enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer, Other };

const char* SystemLanguageName(SystemLanguage lang);

// What the operating system reports. The platform's SDL part installs SDL's answers
// (InstallSdlSystemHost); until then the core answers from the environment, as SDL does on Linux.
struct SystemHost {
  std::function<std::string()> executableDir;    // the folder of the running program
  std::function<std::string()> preferredLocale;  // "zh-CN", "en", or empty when unknown
  std::function<std::string()> platformName;     // "Linux", "Android", "iOS", "Windows", "Mac OS X"
  std::function<std::string()> prefPath;         // the writable data folder, or empty
  // Hands a text to the player: the system's share sheet where there is one, else the
  // clipboard. What happened, or nothing when neither is there.
  std::function<std::optional<std::string>(const std::string& text)> shareText;
};

namespace System {
void SetHost(SystemHost host);

// Maps a locale tag ("zh-Hans", "zh_TW", "en-US", "zh") to a language.
SystemLanguage LanguageFromTag(const std::string& tag);
// The language from --lang, else the first preferred locale the OS reports, else English.
SystemLanguage Language();
void SetLanguageOverride(std::optional<std::string> tag);

// True when a non-loopback interface is up, unless --offline said otherwise.
bool NetworkReachable();
void SetOfflineOverride(std::optional<bool> offline);

RuntimePlatform Platform();

// Read-only data folder of the application (beside the executable).
std::string DataPath();
// Writable folder (preferences, tables); SDL's pref path unless --data-dir is given. Created on demand.
std::string PersistentDataPath();
// Read-only package folder holding the archives: --package-dir, else "StreamingAssets" beside
// the program (a build tree), else "../share/skewers" from the program (an installed game).
std::string StreamingAssetsPath();
void SetPersistentDataPathOverride(std::optional<std::string> dir);

// Today as YYYYMMDD, the UTC calendar day (the same day for every player at one moment), unless
// --date gave another.
std::int32_t Today();
void SetTodayOverride(std::optional<std::int32_t> day);
// Shares a text (see SystemHost::shareText): "shared", "copied", or nothing when the device has
// no way to.
std::optional<std::string> ShareText(const std::string& text);
void SetStreamingAssetsPathOverride(std::optional<std::string> dir);
}  // namespace System

}  // namespace platform
