/*
 * Loads an image file into a Texture that owns its pixels. ReadTexture reads the whole file, then
 * DecodeInto decodes it and copies the pixels out. Read and decode failures are logged and end in
 * null, whereas an empty file gives null without a log line.
 */
#include <cstring>

#include "engine/io/FileManage.h"
#include "engine/io/RawFile.h"
#include "platform/Log.h"
#include "sdl/render/ImageDecode.h"

namespace engine {
namespace {
// Decoding replaces the texture's size with the image's own.
bool DecodeInto(Texture& texture, const Bytes& content, std::string* error) {
  const platform::PixelImage image = platform::DecodeImage(content.data(), content.size(), error);
  if (!image) return false;
  texture.width = image.width;
  texture.height = image.height;
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  texture.rgba.resize(rowBytes * static_cast<size_t>(image.height));
  // Copied row by row because the source pitch may exceed the packed row. With width 3 and pitch
  // 16, row 2 is read at byte 32 and written at byte 24.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(texture.rgba.data() + rowBytes * static_cast<size_t>(y),
                image.pixels + static_cast<size_t>(y) * static_cast<size_t>(image.pitch), rowBytes);
  return true;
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
  auto texture = std::make_unique<Texture>();
  // The requested size holds only until decoding succeeds, when DecodeInto overwrites it.
  texture->width = width;
  texture->height = height;
  std::string error;
  if (!DecodeInto(*texture, content, &error)) {
    platform::Log::Error("Image decode error .path:" + filePath + ". message:" + error);
    return nullptr;
  }
  return texture;
}

}  // namespace engine
