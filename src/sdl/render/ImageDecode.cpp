#include "sdl/render/ImageDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(SKEWERS_HAVE_LIBPNG)
#include <png.h>

#include <csetjmp>
#include <cstring>
#endif

namespace platform {
namespace {
// One row of the half-size image from two rows of the full one (the same row twice at an odd
// bottom edge).
void HalveRows(const std::uint8_t* upper, const std::uint8_t* lower, int width, std::uint8_t* to) {
  const int halfWidth = (width + 1) / 2;
  for (int x = 0; x < halfWidth; ++x, to += 4) {
    const int x0 = 2 * x * 4, x1 = std::min(2 * x + 1, width - 1) * 4;
    const std::uint8_t* texels[4] = {upper + x0, upper + x1, lower + x0, lower + x1};
    unsigned alpha = 0, weighted[3] = {0, 0, 0}, plain[3] = {0, 0, 0};
    for (const std::uint8_t* t : texels) {
      alpha += t[3];
      for (int c = 0; c < 3; ++c) weighted[c] += unsigned(t[c]) * t[3], plain[c] += t[c];
    }
    for (int c = 0; c < 3; ++c) to[c] = std::uint8_t(alpha ? (weighted[c] + alpha / 2) / alpha : (plain[c] + 2) / 4);
    to[3] = std::uint8_t((alpha + 2) / 4);
  }
}

PixelImage FromBuffer(int width, int height, std::shared_ptr<std::vector<std::uint8_t>> pixels) {
  PixelImage image;
  image.width = width, image.height = height, image.pitch = width * 4;
  image.pixels = pixels->data();
  image.storage = std::move(pixels);
  return image;
}

#if defined(SKEWERS_HAVE_LIBPNG)
struct PngSource {
  const std::uint8_t* bytes;
  std::size_t size, at;
};

// The half-size image of a non-interlaced PNG, read two rows at a time; empty when the file is
// not such a PNG (the caller then decodes it whole).
PixelImage DecodePngHalved(const std::uint8_t* bytes, std::size_t size) {
  if (size < 8 || png_sig_cmp(bytes, 0, 8) != 0) return {};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return {};
  }
  // Everything changed after setjmp lives behind this pointer, which itself never changes, so
  // nothing is left in an unknown state when libpng jumps back on a broken file.
  struct Work {
    PngSource source;
    std::vector<std::uint8_t> rows;
    std::shared_ptr<std::vector<std::uint8_t>> out;
  };
  const auto work = std::make_unique<Work>(Work{{bytes, size, 0}, {}, nullptr});
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
  }
  png_set_read_fn(png, &work->source, [](png_structp p, png_bytep data, png_size_t length) {
    auto* s = static_cast<PngSource*>(png_get_io_ptr(p));
    if (length > s->size - s->at) png_error(p, "truncated");
    std::memcpy(data, s->bytes + s->at, length);
    s->at += length;
  });
  png_read_info(png, info);
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
  }
  // Every layout becomes 8-bit R, G, B, A.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  const int width = int(png_get_image_width(png, info)), height = int(png_get_image_height(png, info));
  const std::size_t rowBytes = std::size_t(width) * 4;
  if (width <= 0 || height <= 0 || png_get_rowbytes(png, info) != rowBytes) {
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
  }
  const int halfWidth = (width + 1) / 2, halfHeight = (height + 1) / 2;
  work->out = std::make_shared<std::vector<std::uint8_t>>(std::size_t(halfWidth) * halfHeight * 4);
  work->rows.resize(rowBytes * 2);
  std::uint8_t* upper = work->rows.data();
  std::uint8_t* lower = upper + rowBytes;
  for (int y = 0; y < halfHeight; ++y) {
    png_read_row(png, upper, nullptr);
    const bool pair = 2 * y + 1 < height;
    if (pair) png_read_row(png, lower, nullptr);
    HalveRows(upper, pair ? lower : upper, width, work->out->data() + std::size_t(y) * halfWidth * 4);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return FromBuffer(halfWidth, halfHeight, std::move(work->out));
}
#endif
}  // namespace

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
  image.storage = std::shared_ptr<const void>(
      surface, [](const void* s) { SDL_FreeSurface(static_cast<SDL_Surface*>(const_cast<void*>(s))); });
  return image;
}

PixelImage HalveImage(const PixelImage& image) {
  if (!image) return {};
  const int w = (image.width + 1) / 2, h = (image.height + 1) / 2;
  auto out = std::make_shared<std::vector<std::uint8_t>>(std::size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    HalveRows(image.pixels + std::size_t(2 * y) * image.pitch,
              image.pixels + std::size_t(std::min(2 * y + 1, image.height - 1)) * image.pitch, image.width,
              out->data() + std::size_t(y) * w * 4);
  return FromBuffer(w, h, std::move(out));
}

PixelImage DecodeImageHalved(const std::uint8_t* bytes, std::size_t size, std::string* error) {
#if defined(SKEWERS_HAVE_LIBPNG)
  if (PixelImage half = DecodePngHalved(bytes, size)) return half;
#endif
  return HalveImage(DecodeImage(bytes, size, error));
}

}  // namespace platform
