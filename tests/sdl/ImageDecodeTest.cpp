// Half-size page images: decoded two rows at a time they are the same, byte for byte, as the
// whole image decoded and then halved, for every PNG layout and for odd sizes; the halving itself
// weighs colours by alpha.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "sdl/render/ImageDecode.h"

using namespace platform;

namespace {
// The PNG file of a surface.
std::vector<std::uint8_t> PngOf(SDL_Surface* surface) {
  std::vector<std::uint8_t> bytes;
  const std::string name =
      (std::filesystem::temp_directory_path() / ("skewers-image-decode-" + std::to_string(::getpid()) + ".png"))
          .string();
  const char* file = name.c_str();
  EXPECT_EQ(IMG_SavePNG(surface, file), 0) << IMG_GetError();
  SDL_RWops* in = SDL_RWFromFile(file, "rb");
  const Sint64 size = in ? SDL_RWsize(in) : 0;
  bytes.resize(size_t(size));
  if (in) SDL_RWread(in, bytes.data(), 1, bytes.size()), SDL_RWclose(in);
  std::remove(file);
  return bytes;
}

std::vector<std::uint8_t> Bytes(const PixelImage& image) {
  std::vector<std::uint8_t> bytes;
  for (int y = 0; y < image.height; ++y)
    bytes.insert(bytes.end(), image.pixels + y * image.pitch, image.pixels + y * image.pitch + image.width * 4);
  return bytes;
}
}  // namespace

TEST(ImageDecode, RowByRowHalvesMatchTheWholeImageHalved) {
  struct Case {
    const char* what;
    Uint32 format;
    int w, h;
  } cases[] = {
      {"RGBA, odd width and height", SDL_PIXELFORMAT_RGBA32, 37, 21},
      {"RGB without alpha", SDL_PIXELFORMAT_RGB24, 16, 9},
      {"palette", SDL_PIXELFORMAT_INDEX8, 15, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, SDL_BITSPERPIXEL(c.format), c.format);
    ASSERT_TRUE(surface);
    if (surface->format->palette)
      for (int i = 0; i < 256; ++i)
        surface->format->palette->colors[i] = {Uint8(i * 7), Uint8(255 - i), Uint8(i * 3), 255};
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < surface->pitch; ++x) pixels[y * surface->pitch + x] = Uint8((x * 31 + y * 17) ^ (x * y));
    const auto png = PngOf(surface);
    SDL_FreeSurface(surface);
    ASSERT_FALSE(png.empty());

    std::string error;
    const PixelImage whole = DecodeImage(png.data(), png.size(), &error);
    ASSERT_TRUE(whole) << error;
    const PixelImage expected = HalveImage(whole);
    const PixelImage halved = DecodeImageHalved(png.data(), png.size(), &error);
    ASSERT_TRUE(halved) << error;
    EXPECT_EQ(halved.width, (c.w + 1) / 2);
    EXPECT_EQ(halved.height, (c.h + 1) / 2);
    EXPECT_EQ(Bytes(halved), Bytes(expected));
  }
}

TEST(ImageDecode, HalvingWeighsColoursByAlpha) {
  // Two opaque red texels and two transparent green ones: red at half alpha, no green in it.
  const std::uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 0,  //
                                 255, 0, 0, 255, 0, 255, 0, 0};
  PixelImage image;
  image.width = 2, image.height = 2, image.pitch = 8, image.pixels = texels;
  const PixelImage half = HalveImage(image);
  ASSERT_TRUE(half);
  EXPECT_EQ(Bytes(half), (std::vector<std::uint8_t>{255, 0, 0, 128}));
  std::string error;
  EXPECT_FALSE(DecodeImageHalved(texels, sizeof texels, &error));
  EXPECT_FALSE(error.empty());
}
