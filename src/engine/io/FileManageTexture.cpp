#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/io/FileManage.h"
#include "engine/io/RawFile.h"
#include "platform/Log.h"

namespace engine {
namespace {
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Decoding replaces the texture's size with the image's own.
void DecodeInto(Texture& texture, const Bytes& content) {
  SDL_RWops* source = SDL_RWFromConstMem(content.data(), static_cast<int>(content.size()));
  if (!source) throw std::runtime_error(SDL_GetError());
  SurfacePtr decoded(IMG_Load_RW(source, 1));
  if (!decoded) throw std::runtime_error(std::string("not an image: ") + IMG_GetError());
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) throw std::runtime_error(SDL_GetError());
  texture.width = rgba->w;
  texture.height = rgba->h;
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  texture.rgba.resize(rowBytes * static_cast<size_t>(rgba->h));
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(texture.rgba.data() + rowBytes * static_cast<size_t>(y), pixels + static_cast<size_t>(y) * rgba->pitch,
                rowBytes);
}
}  // namespace

std::unique_ptr<Texture> FileManage::ReadTexture(const std::string& filePath, int width, int height,
                                                 DirectoryType directoryType) {
  Bytes content;
  try {
    content = rawfile::ReadAll(PathFormat(filePath, directoryType));
  } catch (const std::exception& e) {
    platform::Log::Info("IO Read error .path:" + filePath + ". message:" + e.what());
    return nullptr;
  }
  if (content.empty()) return nullptr;
  // The decoder takes the size as an int; a larger file would be read past its end.
  if (content.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    platform::Log::Error("Image decode error .path:" + filePath + ". message:the file is too large to be an image");
    return nullptr;
  }
  auto texture = std::make_unique<Texture>();
  texture->width = width;
  texture->height = height;
  try {
    DecodeInto(*texture, content);
    return texture;
  } catch (const std::exception& e) {
    platform::Log::Error("Image decode error .path:" + filePath + ". message:" + e.what());
    return nullptr;
  }
}

}  // namespace engine
