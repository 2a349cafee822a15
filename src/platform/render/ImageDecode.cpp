#include "platform/render/ImageDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

PixelImage DecodeImage(const std::uint8_t* bytes, std::size_t size, std::string* error) {
  // SDL_image loads its PNG support on first use, which is not safe to race.
  static std::once_flag init;
  std::call_once(init, [] {
    IMG_Init(IMG_INIT_PNG);
#if defined(__GLIBC__)
    // Decoded pages are big and short-lived, and decoded on worker threads. glibc raises its mmap
    // threshold after the first such buffer is freed and keeps the later ones in per-thread
    // arenas it never gives back (tens of MB); a fixed threshold maps each one on its own.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  });
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    *error = "the file is too large to be an image";
    return {};
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  SDL_Surface* surface = source ? IMG_Load_RW(source, 1) : nullptr;
  if (!surface) {
    *error = std::string("not a readable image: ") + IMG_GetError();
    return {};
  }
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!converted) {
      *error = std::string("cannot convert the image to RGBA: ") + SDL_GetError();
      return {};
    }
    surface = converted;
  }
  PixelImage image;
  image.width = surface->w, image.height = surface->h, image.pitch = surface->pitch;
  image.pixels = static_cast<const std::uint8_t*>(surface->pixels);
  image.storage = std::shared_ptr<const void>(surface, [](const void* s) {
    SDL_FreeSurface(static_cast<SDL_Surface*>(const_cast<void*>(s)));
  });
  return image;
}

PixelImage HalveImage(const PixelImage& image) {
  if (!image) return {};
  const int w = (image.width + 1) / 2, h = (image.height + 1) / 2;
  auto out = std::make_shared<std::vector<std::uint8_t>>(std::size_t(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* rows[2] = {image.pixels + std::size_t(2 * y) * image.pitch,
                                   image.pixels + std::size_t(std::min(2 * y + 1, image.height - 1)) * image.pitch};
    std::uint8_t* to = out->data() + std::size_t(y) * w * 4;
    for (int x = 0; x < w; ++x, to += 4) {
      const int x0 = 2 * x * 4, x1 = std::min(2 * x + 1, image.width - 1) * 4;
      const std::uint8_t* texels[4] = {rows[0] + x0, rows[0] + x1, rows[1] + x0, rows[1] + x1};
      unsigned alpha = 0, weighted[3] = {0, 0, 0}, plain[3] = {0, 0, 0};
      for (const std::uint8_t* t : texels) {
        alpha += t[3];
        for (int c = 0; c < 3; ++c) weighted[c] += unsigned(t[c]) * t[3], plain[c] += t[c];
      }
      for (int c = 0; c < 3; ++c)
        to[c] = std::uint8_t(alpha ? (weighted[c] + alpha / 2) / alpha : (plain[c] + 2) / 4);
      to[3] = std::uint8_t((alpha + 2) / 4);
    }
  }
  PixelImage half;
  half.width = w, half.height = h, half.pitch = w * 4;
  half.pixels = out->data();
  half.storage = std::move(out);
  return half;
}

}  // namespace platform
