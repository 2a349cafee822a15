#pragma once
// Draws the user interface with an SDL renderer, reading only the draw list: images (atlas sprites,
// or plain rectangles without a sprite) with colour, alpha, fill and preserved aspect; labels;
// any scale and rotation about the pivot (every graphic is a textured quad); rect-mask clips.
// Canvas space (origin bottom-left, y up, reference units) becomes window pixels by the canvas's
// scale factor. Page and text textures are cached per renderer; pages asked for ahead are made
// between frames.
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/DrawList.h"
#include "sdl/render/PageTextures.h"
#include "sdl/render/TextTextures.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class AtlasPage;

class UiRenderer {
 public:
  // The renderer is borrowed; it must outlive this object.
  explicit UiRenderer(SDL_Renderer* renderer);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Clears to `background` and draws every canvas as it stands now (does not present).
  void DrawFrame();
  // The same for a draw list already built for this frame.
  void DrawFrame(const std::vector<DrawItem>& items);
  void Draw(const std::vector<DrawItem>& items);

  SDL_Renderer* sdl() const { return renderer_; }
  Color background = Color::Hex(0x000000);
  size_t cachedTextCount() const { return texts_.size(); }
  size_t pageTextureCount() const { return pages_.textureCount(); }
  // A window draws a page first needed after start-up (the help pictures) once it is decoded,
  // instead of stalling the frame; screenshots wait for every page (the default).
  void SetDrawPagesWhenReady(bool whenReady) { pages_.SetDrawPagesWhenReady(whenReady); }
  // Pages are being decoded: the picture will change even if nothing else does.
  bool pagesPending() const { return pages_.pending(); }

 private:
  void DrawImage(const DrawItem& item, const Affine2& toPixels);
  void DrawLabel(const DrawItem& item, const Affine2& toPixels, float pixelsPerUnit);

  SDL_Renderer* renderer_;
  bool softwareRaster_ = false;  // big textured triangles are drawn in smaller pieces
  TextTextures texts_;
  PageTextures pages_;
};

}  // namespace platform
