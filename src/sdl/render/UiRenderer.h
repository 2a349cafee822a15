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
struct SDL_Rect;

namespace platform {

class AtlasPage;

// A rectangle of local space with the part of a texture it shows (v grows downwards).
struct Quad {
  float x0, y0, x1, y1;
  float u0 = 0, v0 = 1, u1 = 1, v1 = 0;  // (u0, v0) at (x0, y0): bottom-left
};

class UiRenderer {
 public:
  // The renderer is borrowed; it must outlive this object.
  explicit UiRenderer(SDL_Renderer* renderer);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Clears the target to `background`.
  void ClearToBackground();
  // Clears to `background` and draws every canvas as it stands now (does not present).
  void DrawFrame();
  // The same for a draw list already built for this frame.
  void DrawFrame(const std::vector<DrawItem>& items);
  void Draw(const std::vector<DrawItem>& items);
  // Draws only the items whose entry in `selected` is set (all with none), over what the target
  // holds; the pages are made for the density of all of them, so a part looks as in the whole.
  void DrawSelected(const std::vector<DrawItem>& items, const std::vector<char>* selected);
  // The window pixels an item may touch, inside its clip and the output; false when none.
  bool PixelBounds(const DrawItem& item, SDL_Rect* bounds);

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
  // Where a label's text image lands in its local space.
  static Quad LabelQuad(const Label& label, const TextImage& text, float pixelsPerUnit);
  struct Output {
    int w = 0, h = 0;
    float kx = 1, ky = 1;  // output pixels per screen pixel
  };
  Output OutputNow() const;
  static bool ClipInPixels(const DrawItem& item, float scale, const Output& out, SDL_Rect* clip);
  std::vector<float> scales_;  // kept from frame to frame

  SDL_Renderer* renderer_;
  bool softwareRaster_ = false;  // big textured triangles are drawn in smaller pieces
  TextTextures texts_;
  PageTextures pages_;
};

}  // namespace platform
