#pragma once
// Drawing without a display: a software renderer on a memory surface. Headless runs with
// `--render offscreen` draw here when the driver asks for a screenshot.
#include <memory>
#include <string>

#include "sdl/render/UiRenderer.h"

struct SDL_Surface;

namespace platform {

class OffscreenRenderer {
 public:
  // Null (logged) when the surface or the renderer cannot be made.
  static std::unique_ptr<OffscreenRenderer> Create(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // Draws the user interface as it stands at the current screen size.
  void DrawFrame();
  // Draws, then writes the picture as a PNG.
  bool Screenshot(const std::string& file, std::string* error);
  UiRenderer& ui() { return *ui_; }
  SDL_Surface* surface() const { return surface_; }

 private:
  OffscreenRenderer() = default;
  bool Resize(int width, int height);
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<UiRenderer> ui_;
};

// While alive, the driver's `screenshot` draws offscreen (headless runs).
class OffscreenScreenshots {
 public:
  OffscreenScreenshots();
  ~OffscreenScreenshots();
  OffscreenScreenshots(const OffscreenScreenshots&) = delete;
  OffscreenScreenshots& operator=(const OffscreenScreenshots&) = delete;

 private:
  std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace platform
