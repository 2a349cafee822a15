#pragma once
// The image of one atlas page. The PNG bytes stay as they came from the archive until a renderer
// first needs them, so headless runs that never draw never decode an image.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Surface;

namespace platform {

class AtlasPage {
 public:
  AtlasPage(std::string name, std::vector<std::uint8_t> png, int width, int height);
  ~AtlasPage();
  AtlasPage(const AtlasPage&) = delete;
  AtlasPage& operator=(const AtlasPage&) = delete;

  const std::string& name() const { return name_; }
  // Size the frame table declares (the decoded image may differ; the decoded one is used to draw).
  int width() const { return width_; }
  int height() const { return height_; }
  // The decoded page as 32-bit RGBA, decoded on first call; null (logged once) when the bytes
  // are not a readable PNG. The page keeps ownership.
  SDL_Surface* Surface() const;

 private:
  std::string name_;
  mutable std::vector<std::uint8_t> png_;  // released once decoded
  int width_, height_;
  mutable std::once_flag decodeOnce_;
  mutable SDL_Surface* surface_ = nullptr;
};

}  // namespace platform
