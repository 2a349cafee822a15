#include "sdl/render/Screenshot.h"

#include <SDL.h>

#include <vector>

// Our own copy of the writer, kept private to this file.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace platform {

bool WritePng(SDL_Renderer* renderer, const std::string& file, std::string* error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    if (error) *error = std::string("the renderer has no size: ") + SDL_GetError();
    return false;
  }
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
    if (error) *error = std::string("cannot read the pixels: ") + SDL_GetError();
    return false;
  }
  // Screenshots are opaque, as the window is.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  if (!stbi_write_png(file.c_str(), w, h, 4, pixels.data(), w * 4)) {
    if (error) *error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace platform
