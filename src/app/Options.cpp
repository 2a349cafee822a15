/*
 * Turns the argument list into an Options record and supplies the help text. ParseOptions goes
 * through the arguments once, left to right, and writes each accepted setting straight into the
 * caller's record. A repeated option therefore keeps its last value, and settings read before a
 * bad argument stay set when it returns false. No file is opened here; values are only checked for
 * form. The usage text is separate from the parser, so a new option has to be added to both.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "rules/Daily.h"

namespace app {
namespace {
constexpr int kMaxWindowSide = 16384;
}  // namespace

const char* UsageText() {
  return "Usage: skewers [options]\n"
         "  --headless            no window and no sound device; 1/60 s per frame\n"
         "  --script FILE         run driver commands from FILE (- = standard input)\n"
         "  --replay FILE         play a recorded game to its end headless, print its state\n"
         "  --date YYYY-MM-DD     the day of today's deal (default: today, UTC)\n"
         "  --render offscreen    draw into an offscreen surface (headless screenshots)\n"
         "  --scene NAME          the first scene to load (default: the boot scene)\n"
         "  --seed N              seed of the random generator\n"
         "  --lang TAG            system language: en, zh, zh-Hans, zh-Hant or a locale tag\n"
         "  --data-dir DIR        folder of the preferences and writable data\n"
         "  --package-dir DIR     read-only package folder (archives)\n"
         "  --offline             report the network as not reachable\n"
         "  --ads MODE            stand-in ad networks: ok, slow, fail, off\n"
         "  --window WxH          window size (default 540x960)\n"
         "  --fullscreen          full screen\n"
         "  --help, --version\n";
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool hasInline = false;
    // Splits --window=800x600 into the name --window and the value 800x600. Only the first =
    // counts, so a value such as a path may contain more of them.
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInline = true;
    }
    // Fetches the option's value: the inline one if there was an =, otherwise the following
    // argument, which it consumes by advancing the loop's i. That argument is taken whatever it
    // starts with, which lets --script - work. An inline empty value counts as given, so options
    // that cannot use one test for it themselves.
    auto next = [&](std::string& out) {
      if (hasInline) return out = value, true;
      if (i + 1 >= argc) return error = arg + " needs a value", false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless")
      o.headless = true;
    else if (arg == "--offline")
      o.offline = true;
    else if (arg == "--fullscreen")
      o.fullscreen = true;
    else if (arg == "--help" || arg == "-h")
      o.help = true;
    else if (arg == "--version")
      o.version = true;
    else if (arg == "--script") {
      if (!next(v)) return false;
      // The error_code overload keeps is_directory from throwing. A path that does not exist
      // passes this test and fails later, when the script is opened.
      std::error_code ec;
      if (v.empty() || (v != "-" && std::filesystem::is_directory(v, ec)))
        return error = "--script needs a file of commands (or - for standard input)", false;
      o.script = v;
    } else if (arg == "--replay") {
      if (!next(v)) return false;
      if (v.empty()) return error = "--replay needs a game record file", false;
      o.replay = v;
      // Playback implies headless, whether or not --headless was given.
      o.headless = true;
    } else if (arg == "--date") {
      if (!next(v)) return false;
      int y = 0, m = 0, d = 0;
      char tail = 0;
      // The trailing %c detects leftovers: 2024-05-01 converts three fields, 2024-05-01x converts
      // four and is refused. The accepted day is packed as 2024 * 10000 + 5 * 100 + 1 = 20240501,
      // the form IsDay checks.
      if (std::sscanf(v.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 ||
          !game::rules::IsDay(y * 10000 + m * 100 + d))
        return error = "--date needs a day as YYYY-MM-DD", false;
      o.date = y * 10000 + m * 100 + d;
    } else if (arg == "--scene") {
      if (!next(v)) return false;
      o.scene = v;
    } else if (arg == "--lang") {
      if (!next(v)) return false;
      o.lang = v;
    } else if (arg == "--data-dir") {
      if (!next(v)) return false;
      if (v.empty()) return error = "--data-dir needs a folder", false;
      o.dataDir = v;
    } else if (arg == "--package-dir") {
      if (!next(v)) return false;
      if (v.empty()) return error = "--package-dir needs a folder", false;
      o.packageDir = v;
    } else if (arg == "--render") {
      if (!next(v)) return false;
      if (v != "offscreen") return error = "--render takes only 'offscreen'", false;
      o.offscreen = true;
    } else if (arg == "--ads") {
      if (!next(v)) return false;
      if (v != "ok" && v != "slow" && v != "fail" && v != "off")
        return error = "--ads takes ok, slow, fail or off", false;
      o.ads = v;
    } else if (arg == "--seed") {
      if (!next(v)) return false;
      std::uint64_t n = 0;
      // from_chars skips no spaces and takes no sign for an unsigned type, and it reports overflow
      // as an error. It stops quietly at the first non-digit, so 12x is caught only by comparing
      // end with the end of the text.
      const auto [end, failure] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (v.empty() || failure != std::errc() || end != v.data() + v.size())
        return error = "--seed needs a whole number from 0 to 18446744073709551615", false;
      o.seed = n;
    } else if (arg == "--window") {
      if (!next(v)) return false;
      int w = 0, h = 0;
      const char* const last = v.data() + v.size();
      const auto width = std::from_chars(v.data(), last, w);
      // For 540x960 the width stops at the x. The test against last must come before the
      // dereference, since 540 alone leaves ptr at the end of the text.
      const bool times = width.ec == std::errc() && width.ptr != last && (*width.ptr == 'x' || *width.ptr == 'X');
      // Without a separator the height gets a made-up failure, so the one check below also covers
      // a bad width.
      const auto height =
          times ? std::from_chars(width.ptr + 1, last, h) : std::from_chars_result{last, std::errc::invalid_argument};
      if (height.ec != std::errc() || height.ptr != last || w < 64 || h < 64 || w > kMaxWindowSide ||
          h > kMaxWindowSide)
        return error = "--window needs WxH, e.g. 540x960", false;
      o.windowW = w, o.windowH = h;
      o.windowGiven = true;
    } else {
      return error = "unknown option " + arg, false;
    }
  }
  return true;
}

}  // namespace app
