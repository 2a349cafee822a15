// The baseline of the window bench: the least an SDL2 window of the game's size can cost on
// this display. It opens a window as the game does (same size, flags and renderer request),
// presents one cleared frame, then keeps a moving picture of PICTURES full-window textures
// (default 1) at 60 frames a second for the given seconds. Run with the frame probe preloaded,
// its first present is the floor of the game's; its CPU while moving is the floor of any screen
// that animates.
//
//   skewers_bare_window SECONDS [PICTURES]
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5;
  const int pictures = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "skewers_bare_window: no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "skewers_bare_window: no window or renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 0x2b, 0x1a, 0x10, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);

  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  SDL_SetRenderTarget(renderer, picture);
  SDL_SetRenderDrawColor(renderer, 0xc8, 0x64, 0x32, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderTarget(renderer, nullptr);

  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 end = SDL_GetPerformanceCounter() + Uint64(seconds * double(frequency));
  for (Uint64 next = SDL_GetPerformanceCounter(); next < end; next += frequency / 60) {
    for (SDL_Event e; SDL_PollEvent(&e);) {}
    for (int i = 0; i < pictures; ++i) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    const Uint64 now = SDL_GetPerformanceCounter();
    if (next > now) SDL_Delay(Uint32((next - now) * 1000 / frequency));
  }
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
