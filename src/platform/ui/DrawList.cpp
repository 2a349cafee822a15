/*
 * Flattens the scene under each live canvas root into one back-to-front list of enabled graphics.
 * On the way down, Place turns what the parent handed on into an object's own placement, and
 * ForChildren adds its mask for the level below. PlacementOf applies the same two steps to a
 * single object by climbing to the root first.
 */
#include "platform/ui/DrawList.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace platform {

// Rects that miss each other give zero size, not a negative one: spans 0 to 10 and 20 to 30 give x
// 20 and width max(0, 10 - 20) = 0.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Maps all four corners, because a turn can make any of them the extreme: a 100 x 100 square
// turned by 45 degrees gets bounds about 141 wide.
Rect CanvasBounds(const Affine2& m, const Rect& r) {
  const Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                     m.Apply({r.x + r.w, r.y + r.h})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (auto& q : p) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

CanvasPlacement Place(const SceneObject& o, const CanvasPlacement& fromParent) {
  const Vec3 lp = o.localPosition();
  CanvasPlacement p = fromParent;
  p.toCanvas = Affine2::TRS({lp.x, lp.y}, o.localRotation, {o.localScale.x, o.localScale.y}).Then(fromParent.toCanvas);
  p.active = fromParent.active && o.activeSelf() && o.IsAlive();
  return p;
}

CanvasPlacement ForChildren(const SceneObject& o, const CanvasPlacement& own) {
  CanvasPlacement p = own;
  if (o.GetComponent<RectMask>()) {
    const Rect mine = CanvasBounds(own.toCanvas, o.LocalRect());
    // Without a clip from above, own.clip sets no limit and must not be intersected; with one,
    // nested masks can only narrow it.
    p.clip = own.clipped ? Intersect(own.clip, mine) : mine;
    p.clipped = true;
  }
  return p;
}

CanvasPlacement PlacementOf(const SceneObject& o) {
  const SceneObject* parent = o.parent();
  return Place(o, parent ? ForChildren(*parent, PlacementOf(*parent)) : CanvasPlacement{});
}

namespace {

void Visit(SceneObject& o, const CanvasPlacement& fromParent, std::vector<DrawItem>& out) {
  const CanvasPlacement own = Place(o, fromParent);
  if (!own.active) return;
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && g->IsAlive())
      out.push_back({g, own.toCanvas, own.clipped, own.clip});
  // The object's own graphics are already listed, so its children draw over them and its mask
  // clips only the children.
  const CanvasPlacement down = ForChildren(o, own);
  for (auto& child : o.children()) Visit(*child, down, out);
}

// The canvases in drawing order. The list's storage is kept from frame to frame: a frame at
// rest allocates nothing.
const std::vector<SceneObject*>& CanvasRoots() {
  static std::vector<SceneObject*> roots;
  roots.clear();
  for (auto& r : World::Get().roots())
    if (r->IsAlive() && r->GetComponent<Canvas>()) roots.push_back(r.get());
  // Stable, so canvases with equal sortingOrder keep the order of the world's roots.
  std::stable_sort(roots.begin(), roots.end(), [](SceneObject* a, SceneObject* b) {
    return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
  });
  return roots;
}

}  // namespace

void LayoutCanvases() {
  for (SceneObject* root : CanvasRoots()) root->GetComponent<Canvas>()->Layout(Screen::width(), Screen::height());
}

void BuildDrawList(std::vector<DrawItem>& items) {
  items.clear();
  for (SceneObject* root : CanvasRoots()) {
    root->GetComponent<Canvas>()->Layout(Screen::width(), Screen::height());
    Visit(*root, CanvasPlacement{}, items);
  }
}

std::vector<DrawItem> BuildDrawList() {
  std::vector<DrawItem> items;
  BuildDrawList(items);
  return items;
}

}  // namespace platform
