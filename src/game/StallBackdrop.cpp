/*
 * Scales the stall to the height of its own rectangle and fills the width left on both sides with
 * tiles. onUpdate lays everything out again only when the rectangle differs from the last one
 * handled. Tiles are made on demand in pairs, even indices to the left and odd to the right, and
 * surplus ones are deactivated and kept for a wider rectangle.
 */
#include "game/StallBackdrop.h"

#include <cmath>

#include "platform/core/References.h"
#include "platform/core/World.h"

namespace game {
namespace {
constexpr platform::Vec2 kStall{1080, 1920};
constexpr platform::Vec2 kTile{540, 1920};
}  // namespace

void StallBackdrop::DeclareReferences(platform::ReferenceList& refs) const { refs.Need("stall", stall); }

void StallBackdrop::onUpdate() {
  const platform::Rect r = gameObject()->LocalRect();
  if (r.w != laidOutFor_.x || r.h != laidOutFor_.y) Apply();
}

void StallBackdrop::Apply() {
  const platform::Rect r = gameObject()->LocalRect();
  // Stored before the early return, so a rectangle without height is not tried again every frame.
  laidOutFor_ = {r.w, r.h};
  if (r.h <= 0) return;
  const float k = r.h / kStall.y;
  stall->localScale = {k, k, 1};
  stall->anchoredPosition = {0, 0};
  // Tiles outwards from the stall's edges on both sides, as many as the width needs.
  const float side = (r.w - kStall.x * k) / 2;
  // For a rectangle of 2400 × 960, k is 0.5, the stall is 540 wide and each side 930; tiles 270
  // wide then need 4 per side. A gap of half a unit or less gets none.
  const int perSide = side > 0.5f ? static_cast<int>(std::ceil(side / (kTile.x * k))) : 0;
  while (static_cast<int>(tiles_.size()) < 2 * perSide) {
    platform::SceneObject* tile = platform::World::Get().CreateObject("StallSide", gameObject());
    tile->sizeDelta = kTile;
    auto* image = tile->AddComponent<platform::Image>();
    image->sprite = sideTile;
    if (!sideTile) image->color = sideFallback;
    image->raycastTarget = false;
    tiles_.emplace_back(tile);
  }
  for (size_t i = 0; i < tiles_.size(); ++i) {
    platform::SceneObject* tile = tiles_[i].get();
    if (!tile) continue;
    const int n = static_cast<int>(i / 2);
    const bool shown = n < perSide;
    if (tile->activeSelf() != shown) tile->SetActive(shown);
    if (!shown) continue;
    // The middle of tile n: at k = 1 that is 540 + 270 = 810 for the first pair and 1350 for the
    // second.
    const float x = (kStall.x / 2 + kTile.x * (static_cast<float>(n) + 0.5f)) * k;
    tile->localScale = {k, k, 1};
    tile->anchoredPosition = {i % 2 == 0 ? -x : x, 0};
  }
}

}  // namespace game
