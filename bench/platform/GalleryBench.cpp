// What the scene graph costs on screen: one frame of the Gallery scene (its update and its draw
// into an offscreen surface) against the same sprites and texts drawn with plain SDL2 calls from
// a list prepared beforehand, with the ratio printed; and the time from start to the first drawn
// frame (archives checked and opened, scene built, atlases and font read, first frame drawn).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/RatioReporter.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/assets/AtlasPage.h"
#include "platform/assets/PackageArchives.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/ImageDecode.h"
#include "platform/render/Offscreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace {
using platform::World;

void StartGallery() {
  World::Get().Reset();
  platform::EventSystem::Get().Clear();
  platform::FontLibrary::Get().Clear();
  platform::Screen::Set(1080, 1920);
  World::Get().inputPhase = [] { platform::EventSystem::Get().ProcessInput(); };
  World::Get().LoadScene("Gallery");
}

void BM_GalleryFrame(benchmark::State& state) {
  StartGallery();
  auto offscreen = platform::OffscreenRenderer::Create(1080, 1920);
  World::Get().Frame(platform::Time::kHeadlessDeltaTime);
  offscreen->DrawFrame();  // textures made once, as a running game has them
  for (auto _ : state) {
    World::Get().Frame(platform::Time::kHeadlessDeltaTime);
    offscreen->DrawFrame();
  }
  World::Get().Reset();
}

// The Gallery's first page as plain draw calls: rectangles, sprite copies and text textures,
// placed where the scene puts them, made once.
class RawPicture {
 public:
  explicit RawPicture(SDL_Renderer* renderer) : renderer_(renderer) {
    StartGallery();
    World::Get().Frame(platform::Time::kHeadlessDeltaTime);
    for (const platform::DrawItem& item : platform::BuildDrawList()) Add(item);
    World::Get().Reset();
  }
  ~RawPicture() {
    for (auto& [page, texture] : pages_) SDL_DestroyTexture(texture);
    for (auto& op : ops_)
      if (op.text) SDL_DestroyTexture(op.texture);
  }
  void Draw() const {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Op& op : ops_) {
      if (!op.texture) {
        SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderFillRect(renderer_, &op.dst);
      } else {
        SDL_RenderCopy(renderer_, op.texture, op.text ? nullptr : &op.src, &op.dst);
      }
    }
  }
  size_t size() const { return ops_.size(); }

 private:
  struct Op {
    SDL_Texture* texture = nullptr;
    bool text = false;
    SDL_Rect src{}, dst{};
    SDL_Color color{};
  };
  // Pixel rectangle of an item's rect (the gallery turns nothing; its canvas scale is 1 here).
  static SDL_Rect PixelsOf(const platform::DrawItem& item) {
    const platform::Rect r = item.graphic->gameObject()->LocalRect();
    const platform::Vec2 lo = item.toCanvas.Apply({r.x, r.y}), hi = item.toCanvas.Apply({r.x + r.w, r.y + r.h});
    return {int(std::lround(lo.x)), int(std::lround(1920 - hi.y)), int(std::lround(hi.x - lo.x)),
            int(std::lround(hi.y - lo.y))};
  }
  void Add(const platform::DrawItem& item) {
    Op op;
    op.dst = PixelsOf(item);
    const platform::Color c = item.graphic->color;
    op.color = {Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * 255)};
    if (auto* image = dynamic_cast<const platform::Image*>(item.graphic)) {
      if (const platform::Sprite* sprite = image->sprite.get()) {
        op.texture = PageTexture(*sprite->page);
        op.src = {sprite->x, sprite->y, sprite->w, sprite->h};
        const float fit = std::min(float(op.dst.w) / sprite->w, float(op.dst.h) / sprite->h);
        const int w = int(sprite->w * fit), h = int(sprite->h * fit);
        op.dst = {op.dst.x + (op.dst.w - w) / 2, op.dst.y + (op.dst.h - h) / 2, w, h};
      }
    } else if (auto* label = dynamic_cast<const platform::Label*>(item.graphic)) {
      TTF_Font* font = platform::FontLibrary::Get().Font(platform::FontFace::Cjk, label->fontSize, false, 0);
      SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, label->text.c_str(), op.color) : nullptr;
      if (!s) return;
      op.texture = SDL_CreateTextureFromSurface(renderer_, s);
      op.text = true;
      op.dst = {op.dst.x + (op.dst.w - s->w) / 2, op.dst.y + (op.dst.h - s->h) / 2, s->w, s->h};
      SDL_FreeSurface(s);
    }
    ops_.push_back(op);
  }
  SDL_Texture* PageTexture(const platform::AtlasPage& page) {
    auto& texture = pages_[&page];
    if (texture) return texture;
    std::string error;
    const platform::PixelImage image = platform::DecodeImage(page.png()->data(), page.png()->size(), &error);
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    SDL_UpdateTexture(texture, nullptr, image.pixels, image.pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
  }
  SDL_Renderer* renderer_;
  std::vector<Op> ops_;
  std::map<const platform::AtlasPage*, SDL_Texture*> pages_;
};

void BM_RawSdlFrame(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    RawPicture picture(renderer);
    state.counters["draw_calls"] = double(picture.size());
    for (auto _ : state) picture.Draw();
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    std::string message;
    if (!platform::CheckPackageArchives(platform::System::StreamingAssetsPath(), &message)) {
      state.SkipWithError(message.c_str());
      return;
    }
    StartGallery();
    World::Get().Frame(platform::Time::kHeadlessDeltaTime);
    auto offscreen = platform::OffscreenRenderer::Create(1080, 1920);
    offscreen->DrawFrame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    World::Get().Reset();
  }
}

BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::Log::SetEcho(false);
  platform::System::SetStreamingAssetsPathOverride(std::string(SKEWERS_PACKAGE_DIR));
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  reporter.PrintRatio("Gallery frame vs plain SDL2 (ours/raw)", "BM_GalleryFrame", "BM_RawSdlFrame");
  benchmark::Shutdown();
  return 0;
}
