/*
 * Answers questions about the device in layers. Language, date, network and the two data folders
 * first look for an override; language, platform name and folders otherwise come from the current
 * SystemHost, which is the environment-based CoreHost until SetHost replaces it. The overrides and
 * the host sit in function-local statics, built on first use, so they do not depend on the order
 * in which source files are initialised. Folder paths leave here with a trailing slash, so callers
 * can append a file name directly.
 */
#include "platform/System.h"

#include <ifaddrs.h>

#include <ctime>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
std::optional<std::string>& LanguageOverride() {
  static std::optional<std::string> v;
  return v;
}
std::optional<bool>& OfflineOverride() {
  static std::optional<bool> v;
  return v;
}
std::optional<std::string>& PersistentOverride() {
  static std::optional<std::string> v;
  return v;
}
std::optional<std::string>& StreamingOverride() {
  static std::optional<std::string> v;
  return v;
}

// Brings locale tags to one form, so "zh_TW" and "zh-tw" compare alike. The lambda takes unsigned
// char because std::tolower is undefined for negative values.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  std::replace(s.begin(), s.end(), '_', '-');
  return s;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads as empty; building a std::string from a null pointer is undefined.
  return value ? value : "";
}

SystemHost CoreHost() {
  SystemHost host;
  host.executableDir = [] {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("./") : exe.parent_path().string();
  };
  host.preferredLocale = [] {
    // Goes from the strongest variable to the weakest, as POSIX ranks them.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      std::string value = Env(name);
      // Cuts off the encoding and modifier: "zh_CN.UTF-8" becomes "zh_CN", and "C.UTF-8" becomes
      // "C", which is then passed over. With neither mark present the search gives npos and the
      // value stays whole.
      value = value.substr(0, value.find_first_of(".@"));
      if (!value.empty() && value != "C" && value != "POSIX") return value;
    }
    return std::string();
  };
  host.platformName = [] {
#if defined(__ANDROID__)
    return std::string("Android");
#elif defined(__linux__)
    return std::string("Linux");
#else
    return std::string("Other");
#endif
  };
  host.prefPath = [] {
    std::string base = Env("XDG_DATA_HOME");
    // The XDG default when its own variable is unset. With no HOME either, the result is empty and
    // PersistentDataPath falls back to a folder beside the program.
    if (base.empty() && !Env("HOME").empty()) base = Env("HOME") + "/.local/share";
    return base.empty() ? std::string() : base + "/Skewers/skewers/";
  };
  return host;
}

SystemHost& Host() {
  static SystemHost host = CoreHost();
  return host;
}

std::string ExecutableDir() {
  const std::string dir = Host().executableDir();
  return dir.empty() ? "./" : dir;
}

std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}
}  // namespace

const char* SystemLanguageName(SystemLanguage lang) {
  switch (lang) {
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::English: return "English";
    case SystemLanguage::Other: return "Other";
  }
  return "Other";
}

namespace System {

// Replaces the host whole, with nothing kept from CoreHost. Only shareText is tested before it is
// called, so the other four functions must be set.
void SetHost(SystemHost host) { Host() = std::move(host); }

namespace {
std::optional<std::int32_t>& TodayOverride() {
  static std::optional<std::int32_t> day;
  return day;
}
}  // namespace

std::int32_t Today() {
  if (TodayOverride()) return *TodayOverride();
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // tm_year counts from 1900 and tm_mon from 0: year 100, month 0, day 9 gives 2000 * 10000 + 1 *
  // 100 + 9 = 20000109.
  return (utc.tm_year + 1900) * 10000 + (utc.tm_mon + 1) * 100 + utc.tm_mday;
}

void SetTodayOverride(std::optional<std::int32_t> day) { TodayOverride() = day; }

std::optional<std::string> ShareText(const std::string& text) {
  return Host().shareText ? Host().shareText(text) : std::nullopt;
}

SystemLanguage LanguageFromTag(const std::string& tag) {
  const std::string t = Lower(tag);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  auto starts = [&](const char* p) { return t.rfind(p, 0) == 0; };
  if (t == "zh") return SystemLanguage::Chinese;
  // The script and region prefixes must come before the plain "zh-" test below, which would
  // otherwise claim them: "zh_TW" becomes "zh-tw" and is Traditional, while "zh-yue" falls through
  // to plain Chinese.
  if (starts("zh-hans") || starts("zh-cn") || starts("zh-sg")) return SystemLanguage::ChineseSimplified;
  if (starts("zh-hant") || starts("zh-tw") || starts("zh-hk") || starts("zh-mo"))
    return SystemLanguage::ChineseTraditional;
  if (starts("zh-")) return SystemLanguage::Chinese;
  if (t == "en" || starts("en-")) return SystemLanguage::English;
  return SystemLanguage::Other;
}

SystemLanguage Language() {
  if (LanguageOverride()) return LanguageFromTag(*LanguageOverride());
  const std::string tag = Host().preferredLocale();
  // An unknown locale counts as English, but a known one without a case of its own, such as "fr",
  // is Other.
  return tag.empty() ? SystemLanguage::English : LanguageFromTag(tag);
}

void SetLanguageOverride(std::optional<std::string> tag) { LanguageOverride() = std::move(tag); }

bool NetworkReachable() {
  if (OfflineOverride()) return !*OfflineOverride();
#ifdef __EMSCRIPTEN__
  return EM_ASM_INT(return navigator.onLine ? 1 : 0;) != 0;  // a page has no interfaces to look at
#else
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // Up alone is not enough: an interface can be enabled with no link, and then it is not
    // running. Loopback is left out because it is up on a machine with no network too.
    if ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK)) {
      up = true;
      break;
    }
  }
  // getifaddrs allocated the list, so the loop breaks instead of returning and the list is freed
  // on both outcomes.
  freeifaddrs(list);
  return up;
#endif
}

void SetOfflineOverride(std::optional<bool> offline) { OfflineOverride() = offline; }

RuntimePlatform Platform() {
  const std::string name = Host().platformName();
  if (name == "Linux") return RuntimePlatform::LinuxPlayer;
  if (name == "Android") return RuntimePlatform::Android;
  if (name == "iOS") return RuntimePlatform::IPhonePlayer;
  if (name == "Windows") return RuntimePlatform::WindowsPlayer;
  if (name == "Mac OS X") return RuntimePlatform::OSXPlayer;
  return RuntimePlatform::Other;
}

std::string DataPath() { return WithSlash(ExecutableDir()); }

namespace {
// The data folder is asked for on every save: say what is wrong with it once.
void LogOncePerFolder(const std::string& dir, void (*log)(const std::string&), const std::string& line) {
  // The key joins folder and message, so two different troubles with one folder are both reported,
  // once apiece.
  static std::set<std::string> said;
  if (said.insert(dir + "\n" + line).second) log(line);
}
}  // namespace

std::string PersistentDataPath() {
  std::string dir;
  if (PersistentOverride()) {
    dir = WithSlash(*PersistentOverride());
  } else {
    const std::string pref = Host().prefPath();
    dir = pref.empty() ? WithSlash(ExecutableDir()) + "userdata/" : WithSlash(pref);
    if (pref.empty()) LogOncePerFolder(dir, Log::Info, "no home folder (HOME is not set): saved data goes to " + dir);
  }
  std::error_code ec;
  // A folder that already exists is no error. On failure the path is still returned, so a caller
  // finds out only when it uses the folder.
  fs::create_directories(dir, ec);
  if (ec) LogOncePerFolder(dir, Log::Error, "cannot create data folder " + dir + ": " + ec.message());
  return dir;
}

std::string StreamingAssetsPath() {
  if (StreamingOverride()) return WithSlash(*StreamingOverride());
  const std::string exe = WithSlash(ExecutableDir());
  if (fs::is_directory(exe + "StreamingAssets")) return exe + "StreamingAssets/";
  return exe + "../share/skewers/";  // installed: bin/skewers beside share/skewers/
}

void SetPersistentDataPathOverride(std::optional<std::string> dir) { PersistentOverride() = std::move(dir); }
void SetStreamingAssetsPathOverride(std::optional<std::string> dir) { StreamingOverride() = std::move(dir); }

}  // namespace System
}  // namespace platform
