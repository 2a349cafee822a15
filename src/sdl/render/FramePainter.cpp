#include "sdl/render/FramePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "sdl/render/UiRenderer.h"

namespace platform {
namespace {

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

// The first bytes of an item are its graphic: two lists have the same shape when every position
// holds the same graphic.
bool SameGraphic(std::string_view a, std::string_view b) {
  return a.size() >= sizeof(void*) && b.size() >= sizeof(void*) &&
         a.substr(0, sizeof(void*)) == b.substr(0, sizeof(void*));
}

// A layer pays when it holds most of the frame.
constexpr size_t kMostMovingShare = 2;

}  // namespace

FramePainter::~FramePainter() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool FramePainter::SamePictureOnScreen(const VisibleFrame& frame) const {
  if (!onScreen_.known() || !next_.known()) return false;
  if (frame.coveredCount > 0)
    return onScreenKind_ == LayerKind::Covered && layerKind_ == LayerKind::Covered && cover_ == frame.cover &&
           next_.SameFrom(frame.coveredCount, onScreen_, onScreenFrom_);
  return onScreenKind_ != LayerKind::Covered && next_ == onScreen_;
}

bool FramePainter::Paint(const VisibleFrame& frame, bool force) {
  items_ = &frame.items;
  next_.Rebuild(frame.items, Screen::width(), Screen::height());
  if (!force && SamePictureOnScreen(frame)) return false;
  LayerKind drawn = LayerKind::None;
  size_t from = 0;
  if (force || !next_.known()) {
    layerKind_ = LayerKind::None;  // a page still being decoded would be missing from a layer
  } else if (frame.coveredCount > 0) {
    const bool fits = layerKind_ == LayerKind::Covered && cover_ == frame.cover && layerSig_.Header() == next_.Header();
    if (fits || MakeCoveredLayer(frame)) {
      over_.assign(frame.items.size(), 1);
      std::fill_n(over_.begin(), frame.coveredCount, 0);
      drawn = LayerKind::Covered;
      from = frame.coveredCount;
    }
  } else if (StillLayerFits() || MakeStillLayer()) {
    drawn = LayerKind::Still;
  }
  const std::vector<DrawItem>& items = frame.items;
  if (drawn == LayerKind::None) {
    ui_.DrawFrame(items);
  } else {
    CopyLayer();
    ui_.DrawSelected(items, &over_);
  }
  layerInUse_ = drawn != LayerKind::None;
  std::swap(onScreen_, next_);
  onScreenKind_ = drawn;
  onScreenFrom_ = from;
  return true;
}

// The layer still shows this frame's items: the same list, every layered item unchanged, and no
// layered item above a drawn-over one that it now overlaps. Sets over_ for this frame.
bool FramePainter::StillLayerFits() {
  if (layerKind_ != LayerKind::Still || layerSig_.Header() != next_.Header() || layerSig_.size() != next_.size())
    return false;
  for (size_t i = 0; i < next_.size(); ++i)
    if (inLayer_[i] ? next_.Item(i) != layerSig_.Item(i) : !SameGraphic(next_.Item(i), layerSig_.Item(i))) return false;
  overBounds_.clear();
  for (size_t i = 0; i < next_.size(); ++i) {
    SDL_Rect r;
    if (!inLayer_[i]) {
      if (ui_.PixelBounds((*items_)[i], &r)) overBounds_.push_back(r);
    } else if (hasBounds_[i] && OverlapsOver(bounds_[i])) {
      return false;
    }
  }
  SetOverFromLayer();
  return true;
}

bool FramePainter::OverlapsOver(const SDL_Rect& r) const {
  return std::any_of(overBounds_.begin(), overBounds_.end(), [&r](const SDL_Rect& o) { return Overlap(o, r); });
}

void FramePainter::SetOverFromLayer() {
  over_.resize(inLayer_.size());
  for (size_t i = 0; i < inLayer_.size(); ++i) over_[i] = !inLayer_[i];
}

// A new layer of what did not change since the frame on screen, when the list kept its shape and
// most of it stands still; the items that moved and those above them that overlap them are drawn
// over it.
bool FramePainter::MakeStillLayer() {
  layerKind_ = LayerKind::None;
  const size_t n = next_.size();
  if (!onScreen_.known() || onScreen_.Header() != next_.Header() || onScreen_.size() != n || n == 0) return false;
  size_t moving = 0;
  inLayer_.assign(n, 1);
  for (size_t i = 0; i < n; ++i) {
    if (!SameGraphic(next_.Item(i), onScreen_.Item(i))) return false;
    if (next_.Item(i) != onScreen_.Item(i)) inLayer_[i] = 0, ++moving;
  }
  if (moving * kMostMovingShare > n) return false;
  bounds_.resize(n);
  hasBounds_.resize(n);
  overBounds_.clear();
  for (size_t i = 0; i < n; ++i) {
    hasBounds_[i] = ui_.PixelBounds((*items_)[i], &bounds_[i]);
    if (inLayer_[i] && hasBounds_[i] && OverlapsOver(bounds_[i])) inLayer_[i] = 0;
    if (!inLayer_[i] && hasBounds_[i]) overBounds_.push_back(bounds_[i]);
  }
  if (!DrawLayer()) return false;
  layerKind_ = LayerKind::Still;
  SetOverFromLayer();
  return true;
}

// The items under the cover, as they stand now, for as long as the cover stays.
bool FramePainter::MakeCoveredLayer(const VisibleFrame& frame) {
  layerKind_ = LayerKind::None;
  inLayer_.assign(frame.items.size(), 0);
  std::fill_n(inLayer_.begin(), frame.coveredCount, 1);
  if (!DrawLayer()) return false;
  layerKind_ = LayerKind::Covered;
  cover_ = frame.cover;
  return true;
}

bool FramePainter::DrawLayer() {
  SDL_Renderer* renderer = ui_.sdl();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  if (!texture_ || w != textureW_ || h != textureH_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    textureW_ = w, textureH_ = h;
    if (!texture_) {
      if (!reportedNoTarget_)
        Log::Error(std::string("render: no layer texture, every item is drawn: ") + SDL_GetError());
      reportedNoTarget_ = true;
      return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  }
  if (SDL_SetRenderTarget(renderer, texture_) != 0) {
    if (!reportedNoTarget_)
      Log::Error(std::string("render: cannot draw into a layer, every item is drawn: ") + SDL_GetError());
    reportedNoTarget_ = true;
    return false;
  }
  ui_.ClearToBackground();
  ui_.DrawSelected(*items_, &inLayer_);
  SDL_SetRenderTarget(renderer, nullptr);
  layerSig_ = next_;
  ++layersMade_;
  return true;
}

void FramePainter::CopyLayer() {
  SDL_RenderSetClipRect(ui_.sdl(), nullptr);
  SDL_RenderCopy(ui_.sdl(), texture_, nullptr, nullptr);
}

}  // namespace platform
