#pragma once
// A UI renderer on a memory surface (SDL's software renderer), and a pixel comparison of two such
// pictures: for the tests that hold one way of drawing to another.
#include <SDL.h>

#include <cstring>
#include <memory>

#include "sdl/render/UiRenderer.h"

namespace app_tests {

struct SurfaceRenderer {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<platform::UiRenderer> ui;
  SurfaceRenderer(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)),
        ui(std::make_unique<platform::UiRenderer>(renderer)) {
    ui->background = platform::Color::Hex(0x2b1a10);
  }
  ~SurfaceRenderer() {
    ui.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SurfaceRenderer(const SurfaceRenderer&) = delete;
  SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;
};

// Pixels whose colour differs between two surfaces of one size, and where the first one is.
inline int DifferentPixels(const SDL_Surface* a, const SDL_Surface* b, int* firstX, int* firstY) {
  int count = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = static_cast<const Uint32*>(a->pixels) + y * a->pitch / 4;
    const auto* rowB = static_cast<const Uint32*>(b->pixels) + y * b->pitch / 4;
    if (std::memcmp(rowA, rowB, size_t(a->w) * 4) == 0) continue;
    for (int x = 0; x < a->w; ++x)
      if ((rowA[x] & 0xFFFFFF) != (rowB[x] & 0xFFFFFF) && count++ == 0) *firstX = x, *firstY = y;
  }
  return count;
}

}  // namespace app_tests
