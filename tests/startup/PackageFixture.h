#pragma once
// A small package folder made for each test: the four archives as plain folders (the archive
// reader takes folders as well as zip files), a sprite atlas or two in "gameatlas", and a
// Resources folder with one loose image.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/System.h"
#include "support/WorldFixture.h"

namespace startup_tests {

namespace fs = std::filesystem;

class PackageTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    package_ = dataDir_ / "package";
    for (const char* archive : {"font", "gameatlas", "sound", "mainqx03"}) {
      fs::create_directories(package_ / archive);
      Write(package_ / archive / "contents.txt", archive);
    }
    // Both atlases hold a sprite "2_1", so a test can tell which atlas answered.
    WriteAtlas(package_ / "gameatlas", "FacesAtlas", {"2_1", "3_2"});
    WriteAtlas(package_ / "gameatlas", "ItemAtlas", {"2_1", "ItemIcon07", "ItemIcon014", "ItemRIcon012"});
    fs::create_directories(package_ / "Resources" / "Image" / "Faces");
    WritePng(package_ / "Resources" / "Image" / "Faces" / "2_1.png", 6, 4);
    platform::System::SetStreamingAssetsPathOverride(package_.string() + "/");
  }
  void TearDown() override {
    platform::System::SetStreamingAssetsPathOverride(std::nullopt);
    WorldTest::TearDown();
  }

  static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

  static void WritePng(const fs::path& file, int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
    IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
  }

  // One 8 × 8 frame per sprite, side by side.
  static void WriteAtlas(const fs::path& archive, const std::string& atlas, const std::vector<std::string>& sprites) {
    fs::create_directories(archive / "atlases");
    const int width = 8 * static_cast<int>(sprites.size());
    std::string frames;
    for (size_t i = 0; i < sprites.size(); ++i) {
      if (i) frames += ",";
      frames += "\"" + sprites[i] + "\":{\"frame\":{\"x\":" + std::to_string(8 * i) + ",\"y\":0,\"w\":8,\"h\":8}}";
    }
    Write(archive / "atlases" / (atlas + ".json"), "{\"frames\":{" + frames + "},\"meta\":{\"image\":\"" + atlas +
                                                       ".png\",\"size\":{\"w\":" + std::to_string(width) +
                                                       ",\"h\":8}}}");
    WritePng(archive / "atlases" / (atlas + ".png"), width, 8);
  }

  fs::path package_;
};

}  // namespace startup_tests
