#pragma once
// Turns a folder's worth of rendered sprites into one atlas: a PNG page and a JSON frame table
// in the common "hash" layout (frames -> name -> frame {x, y, w, h}).
#include <filesystem>
#include <string>
#include <vector>

namespace atlas {

struct SpriteSource {
  std::string name;             // the sprite's name in the frame table (no extension)
  std::filesystem::path image;  // a PNG at the sprite's final size
};

struct AtlasOptions {
  int padding = 2;
  int maxSide = 4096;
};

// Writes <outDir>/<atlasName>.png and <outDir>/<atlasName>.json. On failure returns false and
// puts one line saying what went wrong into `error`; no partial output is left behind.
bool BuildAtlas(const std::string& atlasName, const std::vector<SpriteSource>& sprites,
                const std::filesystem::path& outDir, const AtlasOptions& options, std::string& error);

}  // namespace atlas
