/*
 * Renders the interface into a memory surface with SDL's software renderer and saves it as a PNG
 * on request. Each draw passes through Resize first, which keeps the surface, its renderer and the
 * UiRenderer as one set matching the Screen size.
 */
#include "sdl/render/Offscreen.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/driver/Driver.h"
#include "platform/ui/Canvas.h"
#include "sdl/render/Screenshot.h"

namespace platform {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height) {
  std::unique_ptr<OffscreenRenderer> offscreen(new OffscreenRenderer);
  if (!offscreen->Resize(width, height)) return nullptr;
  return offscreen;
}

OffscreenRenderer::~OffscreenRenderer() {
  ui_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::Resize(int width, int height) {
  // A non-null renderer_ implies a surface_, so its size can be read here.
  if (renderer_ && surface_->w == width && surface_->h == height) return true;
  // Users go before what they use: ui_ draws through the renderer, which draws into the surface.
  ui_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  // Cleared so that a failed surface leaves null here, not the destroyed renderer, and the next
  // call tries again.
  renderer_ = nullptr;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error("render: no offscreen renderer of " + std::to_string(width) + "x" + std::to_string(height) + ": " +
               SDL_GetError());
    return false;
  }
  ui_ = std::make_unique<UiRenderer>(renderer_);
  return true;
}

void OffscreenRenderer::DrawFrame() {
  if (Resize(Screen::width(), Screen::height())) ui_->DrawFrame();
}

bool OffscreenRenderer::Screenshot(const std::string& file, std::string* error) {
  if (!Resize(Screen::width(), Screen::height())) {
    if (error) *error = "no offscreen renderer";
    return false;
  }
  ui_->DrawFrame();
  return WritePng(renderer_, file, error);
}

OffscreenScreenshots::OffscreenScreenshots() : renderer_(OffscreenRenderer::Create(Screen::width(), Screen::height())) {
  if (!renderer_) return;
  Driver::SetScreenshot(
      [this](const std::string& file, std::string* error) { return renderer_->Screenshot(file, error); });
}

// The callback captures this, so it is removed before renderer_ is destroyed.
OffscreenScreenshots::~OffscreenScreenshots() { Driver::SetScreenshot(nullptr); }

}  // namespace platform
