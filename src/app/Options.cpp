#include "app/Options.h"

#include <cstdlib>
#include <string_view>

namespace app {

const char* UsageText() {
  return "Usage: skewers [options]\n"
         "  --headless            no window and no sound device; 1/60 s per frame\n"
         "  --script FILE         run driver commands from FILE (- = standard input)\n"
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
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInline = true;
    }
    auto next = [&](std::string& out) {
      if (hasInline) return out = value, true;
      if (i + 1 >= argc) return error = arg + " needs a value", false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") o.headless = true;
    else if (arg == "--offline") o.offline = true;
    else if (arg == "--fullscreen") o.fullscreen = true;
    else if (arg == "--help" || arg == "-h") o.help = true;
    else if (arg == "--version") o.version = true;
    else if (arg == "--script") { if (!next(v)) return false; o.script = v; }
    else if (arg == "--scene") { if (!next(v)) return false; o.scene = v; }
    else if (arg == "--lang") { if (!next(v)) return false; o.lang = v; }
    else if (arg == "--data-dir") { if (!next(v)) return false; o.dataDir = v; }
    else if (arg == "--package-dir") { if (!next(v)) return false; o.packageDir = v; }
    else if (arg == "--render") {
      if (!next(v)) return false;
      if (v != "offscreen") return error = "--render takes only 'offscreen'", false;
      o.offscreen = true;
    } else if (arg == "--ads") {
      if (!next(v)) return false;
      if (v != "ok" && v != "slow" && v != "fail" && v != "off") return error = "--ads takes ok, slow, fail or off", false;
      o.ads = v;
    } else if (arg == "--seed") {
      if (!next(v)) return false;
      char* end = nullptr;
      unsigned long long n = std::strtoull(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0') return error = "--seed needs a whole number", false;
      o.seed = n;
    } else if (arg == "--window") {
      if (!next(v)) return false;
      int w = 0, h = 0;
      char x = 0;
      if (std::sscanf(v.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 64 || h < 64)
        return error = "--window needs WxH, e.g. 540x960", false;
      o.windowW = w, o.windowH = h;
    } else {
      return error = "unknown option " + arg, false;
    }
  }
  return true;
}

}  // namespace app
