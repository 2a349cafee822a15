// skewers_atlas_pack: packs rendered sprites into one atlas page and its frame table.
//   skewers_atlas_pack --name NAME --out-dir DIR [--padding N] [--max-size N] SPRITE.png...
// Each sprite is named after its file name without the extension.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "atlas/AtlasBuilder.h"

namespace {

// Returns 2 so main can return the result directly; a failed build exits with 1 instead.
int Usage(const char* problem) {
  std::fprintf(stderr, "skewers_atlas_pack: %s\n", problem);
  std::fprintf(stderr,
               "usage: skewers_atlas_pack --name NAME --out-dir DIR [--padding N] [--max-size N] SPRITE.png...\n");
  return 2;
}

// Writes value only on success, so a rejected argument leaves the caller's default alone.
bool ParseCount(const char* text, int& value) {
  char* end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  // end == text catches empty or non-numeric input, and *end catches trailing characters, as in
  // "12px". The cap is 1048576; strtol clamps overflow to LONG_MAX, which the cap also rejects, so
  // the int cast cannot truncate.
  if (end == text || *end != '\0' || parsed < 0 || parsed > 1 << 20) return false;
  value = int(parsed);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string name;
  std::filesystem::path outDir;
  atlas::AtlasOptions options;
  std::vector<atlas::SpriteSource> sprites;

  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option given last, with no value after it, fails its own branch and reaches the "--"
    // check below.
    const bool hasValue = i + 1 < argc;
    if (arg == "--name" && hasValue) {
      name = argv[++i];
    } else if (arg == "--out-dir" && hasValue) {
      outDir = argv[++i];
    } else if (arg == "--padding" && hasValue) {
      if (!ParseCount(argv[++i], options.padding)) return Usage("--padding needs a whole number");
    } else if (arg == "--max-size" && hasValue) {
      // ParseCount accepts 0, which is valid for padding, so zero is ruled out here.
      if (!ParseCount(argv[++i], options.maxSide) || options.maxSide == 0)
        return Usage("--max-size needs a positive whole number");
    } else if (arg.starts_with("--")) {
      return Usage(("unknown or incomplete option " + std::string(arg)).c_str());
    } else {
      const std::filesystem::path image = arg;
      // stem() drops only the last extension: "art/hero.idle.png" becomes "hero.idle".
      sprites.push_back({image.stem().string(), image});
    }
  }
  if (name.empty() || outDir.empty()) return Usage("--name and --out-dir are required");

  std::string error;
  if (!atlas::BuildAtlas(name, sprites, outDir, options, error)) {
    std::fprintf(stderr, "skewers_atlas_pack: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
