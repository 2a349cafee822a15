#pragma once
// The textures of atlas pages for one renderer. A page is decoded once, uploaded, and its decoded
// pixels freed at once: the texture is all drawing needs. Pages asked for ahead
// (AtlasPage::LoadAhead) are decoded one at a time on a worker thread while frames go on, and
// uploaded between frames, one per frame, so the frame that first shows them does not stall.
// A page first needed before it is ready is decoded (or waited for) there and then, unless the
// renderer draws pages when ready: then a page that was not asked for ahead (the help pictures)
// starts decoding in the background and is left out of the frames until it is there.
//
// The art is made at one texel per canvas unit. While no canvas is drawn at more than half a
// pixel per unit (the default window is half the reference size), textures are made at half
// size: the same picture on screen (a 2 x 2 mean is a better minification than the linear
// filter's) in a quarter of the memory. When the output grows past that they are made again.
#include <future>
#include <map>
#include <memory>

#include "sdl/render/ImageDecode.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class AtlasPage;

class PageTextures {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // in page pixels, which sprite rectangles are measured in
    bool halved = false;
  };
  // The renderer is borrowed; it must outlive this object.
  explicit PageTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PageTextures();
  PageTextures(const PageTextures&) = delete;
  PageTextures& operator=(const PageTextures&) = delete;

  // The page's texture, made now when it is not there yet; null when the page is unreadable
  // (reported once) or, drawing pages when ready, still decoding.
  const Texture* Get(const std::shared_ptr<AtlasPage>& page);
  void SetDrawPagesWhenReady(bool whenReady) { whenReady_ = whenReady; }
  // A page is being decoded: a later frame will look different even if nothing else changes.
  bool pending() const;
  // Between frames: uploads the page decoded ahead if it is ready, then starts decoding the
  // next page asked for ahead. Never waits.
  void LoadAhead();
  // Drops the textures of pages nobody holds any more.
  void ForgetDeadPages();
  // The most pixels per canvas unit this frame draws at; decides the size of new textures.
  void SetDensity(float pixelsPerUnit);
  size_t textureCount() const;

 private:
  struct Slot {
    std::weak_ptr<AtlasPage> page;
    Texture made;
    bool failed = false;
    std::future<PixelImage> decoding;  // valid while a decode ahead runs
    bool decodingHalved = false;
  };
  Slot& SlotOf(const std::shared_ptr<AtlasPage>& page);
  void Upload(Slot& slot, const AtlasPage& page, PixelImage image, bool halved);

  SDL_Renderer* renderer_;
  bool halve_ = false;
  bool whenReady_ = false;
  std::map<const AtlasPage*, Slot> slots_;
};

}  // namespace platform
