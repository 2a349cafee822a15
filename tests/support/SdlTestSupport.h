#pragma once
// Shared pieces of the window, renderer, audio and archive tests.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "sdl/assets/Archive.h"
#include "sdl/render/FontLibrary.h"
#include "support/WorldFixture.h"

namespace app_tests {

inline std::shared_ptr<platform::Archive> OpenFixtureArchive(const std::string& name = "fixture") {
  std::string error;
  auto archive = platform::Archive::Open(name, SKEWERS_FIXTURE_ARCHIVE, &error);
  EXPECT_TRUE(archive) << error;
  return archive;
}

inline std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::vector<std::uint8_t> bytes(in ? static_cast<size_t>(in.tellg()) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// The Simplified Chinese face of the system's Noto Sans CJK, for label tests.
inline void UseSystemCjkFont() {
  platform::FontLibrary::Get().SetFont(std::make_shared<const std::vector<std::uint8_t>>(ReadFile(SKEWERS_CJK_FONT)),
                                       2);
}

// A canvas without scaler: one reference unit is one pixel.
inline platform::SceneObject* PixelCanvas(int width, int height) {
  platform::Screen::Set(width, height);
  platform::SceneObject* root = platform::World::Get().CreateObject("Canvas");
  root->AddComponent<platform::Canvas>();
  return root;
}

// A child whose rect has its lower-left corner at (x, y) of the parent, w x h units.
inline platform::SceneObject* Box(platform::SceneObject* parent, float x, float y, float w, float h,
                                  const std::string& name = "box") {
  platform::SceneObject* o = platform::World::Get().CreateObject(name, parent);
  o->anchorMin = o->anchorMax = {0, 0};
  o->sizeDelta = {w, h};
  o->anchoredPosition = {x + w / 2, y + h / 2};
  return o;
}

}  // namespace app_tests
