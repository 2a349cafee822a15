// A package archive (zip) with its entries, read the way the game reads one: every atlas, clip,
// font and file it lists. Nothing may crash, stall or allocate what the archive cannot hold.
#include "sdl/assets/Archive.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QuietLog quiet;
  std::string error;
  auto archive = platform::Archive::FromBytes("fuzz", std::vector<uint8_t>(data, data + size), &error);
  if (!archive) return 0;
  for (const std::string& atlas : archive->AtlasNames()) archive->GetAtlas(atlas);
  for (const std::string& entry : archive->List("audio"))
    if (entry.size() > 4 && entry.ends_with(".wav")) archive->LoadAudioClip(entry.substr(0, entry.size() - 4));
  archive->LoadFont("GameFont");
  for (const std::string& folder : {std::string(), std::string("atlases"), std::string("fonts")})
    for (const std::string& entry : archive->List(folder))
      archive->ReadBytes(folder.empty() ? entry : folder + "/" + entry);
  archive->ReadBytes("manifest.json");
  return 0;
}
