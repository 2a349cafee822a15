#pragma once
// Draws a window's frames with as little work as the picture allows. What did not change since
// the last frame is drawn once into a cached layer (a render target the size of the window), and
// each frame copies the layer and draws only the items that move, with every item that lies above
// a moving one and overlaps it: drawing order only matters where pixels overlap, so the picture
// is the same, pixel for pixel, as drawing every item. The layer is made again when an item in it
// changes, or the list's shape does. What lies under a panel's translucent cover stays as it was
// when the cover came (the layer holds it) until the cover goes.
//
// A frame whose picture equals the one on screen is not drawn at all.
#include <SDL_rect.h>

#include <vector>

#include "platform/ui/DrawSignature.h"
#include "platform/ui/VisibleFrame.h"

struct SDL_Texture;

namespace platform {

class UiRenderer;

class FramePainter {
 public:
  explicit FramePainter(UiRenderer& ui) : ui_(ui) {}
  ~FramePainter();
  FramePainter(const FramePainter&) = delete;
  FramePainter& operator=(const FramePainter&) = delete;

  // Draws the frame unless the screen already shows its picture (`force` draws anyway: pages
  // are being decoded). True when it drew; the caller presents.
  bool Paint(const VisibleFrame& frame, bool force = false);
  // The screen's pixels are unknown (exposed, a screenshot drew over the back buffer): the next
  // frame draws. The layer stays.
  void ForgetScreen() { onScreen_.Forget(); }
  // The layer's texture may have lost its pixels (render targets reset): it is made again.
  void ForgetLayer() { layerKind_ = LayerKind::None; }
  // Figures for tests and benchmarks.
  long layersMade() const { return layersMade_; }
  bool layerInUse() const { return layerInUse_; }

 private:
  enum class LayerKind { None, Still, Covered };
  bool SamePictureOnScreen(const VisibleFrame& frame) const;
  bool StillLayerFits();
  bool MakeStillLayer();
  bool MakeCoveredLayer(const VisibleFrame& frame);
  // Draws the items marked in inLayer_ into the layer; false (logged once) without render targets.
  bool DrawLayer();
  void CopyLayer();
  bool OverlapsOver(const SDL_Rect& r) const;
  void SetOverFromLayer();

  UiRenderer& ui_;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  LayerKind layerKind_ = LayerKind::None;
  DrawSignature layerSig_;                        // the frame the layer was made from
  std::vector<char> inLayer_;                     // per item of that frame: drawn into the layer
  std::vector<char> over_;                        // per item of this frame: drawn over the layer
  std::vector<SDL_Rect> bounds_;                  // per item of the layer's frame: the pixels it may touch
  std::vector<char> hasBounds_;                   // and whether it touches any
  std::vector<SDL_Rect> overBounds_;              // of the items drawn over the layer, this frame
  const std::vector<DrawItem>* items_ = nullptr;  // the frame being painted
  bool reportedNoTarget_ = false;
  const Graphic* cover_ = nullptr;
  DrawSignature next_, onScreen_;
  LayerKind onScreenKind_ = LayerKind::None;
  size_t onScreenFrom_ = 0;  // the items before it came from the covered layer
  long layersMade_ = 0;
  bool layerInUse_ = false;
};

}  // namespace platform
