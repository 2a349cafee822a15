#include "game/BoardLayout.h"

#include <algorithm>

#include "platform/core/References.h"
#include "platform/ui/Button.h"
#include "vocabulary/BoardUnits.h"

namespace game {
namespace {
constexpr float kWindowH = board::kWindow.y;
constexpr float kFramedW = board::kWindow.x + 68;  // the frame's rim on both sides
constexpr float kRim = 34;                         // board units of frame around the window
// From the canvas's bottom edge: Next's centre (its tutorial ring stays inside the window), the
// arrows' centre above Next's touch area, the window's lower edge above the arrows.
constexpr float kNextY = 84;
constexpr float kLaneY = 222;
constexpr float kWindowBottom = 278;
// From the top edge on a portrait canvas: the top bar's centre and the window's upper edge,
// under the customers.
constexpr float kTopBarBelowTop = 70;
constexpr float kWindowBelowTop = 476;
constexpr float kWindowBelowTopAlone = 46;  // with nothing above the board (side by side)
constexpr float kMaxScale = 1.1f;
constexpr float kLaneArt = 100;  // the arrows' and locks' width where the lanes have room
// Beside the board: the customer row and the top bar are each this wide, this far from it.
constexpr float kSideWidth = 1040;
constexpr float kSideGap = 40;
constexpr float kRowOnReference = 1625 - 960;  // the customers' centre line on the reference canvas
}  // namespace

BoardPlacement PlaceBoard(platform::Vec2 size) {
  BoardPlacement p;
  const float top = size.y / 2, bottom = -size.y / 2;
  p.nextY = bottom + kNextY;
  p.laneY = bottom + kLaneY;
  const float windowBottom = bottom + kWindowBottom;

  // Side by side when the board at its full height and both side columns fit the width.
  const float aloneScale = std::min(kMaxScale, (size.y - kWindowBottom - kWindowBelowTopAlone) / (kWindowH + 2 * kRim));
  p.sideBySide = size.x / 2 >= kFramedW * aloneScale / 2 + kSideGap + kSideWidth;
  const float windowTop = top - (p.sideBySide ? kWindowBelowTopAlone : kWindowBelowTop);
  // The board fills the height between, as wide as the canvas lets its lanes be.
  const float byHeight = (windowTop - windowBottom) / (kWindowH + kRim);
  p.scale = std::min({byHeight, kMaxScale, size.x / (kFramedW + 40)});
  const float windowH = kWindowH * p.scale;
  // A board capped below the room it has stands in the middle of it.
  const float centreY = (windowBottom + windowTop - kRim * p.scale) / 2;
  p.boardCentre = {0, std::max(centreY, windowBottom + windowH / 2)};
  p.hintTipY = p.boardCentre.y + windowH / 2 - 150;

  if (p.sideBySide) {
    const float sideX = kFramedW * p.scale / 2 + kSideGap + kSideWidth / 2;
    p.customers = {-sideX, top - 300 - kRowOnReference};
    p.topBar = {sideX, top - kTopBarBelowTop};
  } else {
    p.customers = {0, top - 960};  // the row keeps its distance from the top edge
    p.topBar = {0, top - kTopBarBelowTop};
  }
  return p;
}

void BoardLayout::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("board", board);
  refs.Need("lanes", lanes);
  refs.Need("next", next);
  refs.Need("topBar", topBar);
  refs.Need("customerLayers", customerLayers);
  refs.Need("hintTip", hintTip);
}

void BoardLayout::onUpdate() {
  const platform::Rect r = gameObject()->LocalRect();
  if (r.w == laidOutFor_.x && r.h == laidOutFor_.y) return;
  Apply();
}

void BoardLayout::Apply() {
  const platform::Rect r = gameObject()->LocalRect();
  laidOutFor_ = {r.w, r.h};
  const BoardPlacement p = PlaceBoard({r.w, r.h});
  board->localScale = {p.scale, p.scale, 1};
  board->anchoredPosition = p.boardCentre;
  lanes->anchoredPosition = {0, p.laneY};
  // Each arrow and lock stays under its lane's centre.
  for (auto& child : lanes->children()) {
    const std::string& name = child->name();
    const int lane = name.empty() ? -1 : name.back() - '0';
    if (lane < 0 || lane >= board::kLanes) continue;
    child->anchoredPosition = {(board::kOrigin.x + board::Cell(lane, 0).x) * p.scale, 0};
    // An arrow and a lock are at most as wide as the lane, and an arrow's touch area is the
    // lane's width: neighbours never share a point.
    const float pitch = board::kLaneWidth * p.scale;
    const float art = std::min(kLaneArt, pitch - 8);
    child->sizeDelta = {art, art * child->sizeDelta.y / std::max(1.0f, child->sizeDelta.x)};
    if (auto* arrow = child->GetComponent<platform::Button>()) arrow->touchSize = {pitch - 1, kFingerSize};
  }
  next->anchoredPosition = {0, p.nextY};
  topBar->anchoredPosition = p.topBar;
  for (auto& layer : customerLayers) layer->anchoredPosition = p.customers;
  hintTip->anchoredPosition = {0, p.hintTipY};
}

}  // namespace game
