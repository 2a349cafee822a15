#include "platform/ui/DrawList.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Bounds(const Affine2& m, const Rect& r) {
  const Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                     m.Apply({r.x + r.w, r.y + r.h})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (auto& q : p) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

void Visit(SceneObject& o, const Affine2& parentToCanvas, bool clipped, Rect clip, std::vector<DrawItem>& out) {
  if (!o.activeSelf() || !o.IsAlive()) return;
  const Vec3 lp = o.localPosition();
  const Affine2 m = Affine2::TRS({lp.x, lp.y}, o.localRotation, {o.localScale.x, o.localScale.y}).Then(parentToCanvas);
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && g->IsAlive())
      out.push_back({g, m, clipped, clip});
  if (o.GetComponent<RectMask>()) {
    const Rect mine = Bounds(m, o.LocalRect());
    clip = clipped ? Intersect(clip, mine) : mine;
    clipped = true;
  }
  for (auto& child : o.children()) Visit(*child, m, clipped, clip, out);
}

std::vector<SceneObject*> CanvasRoots() {
  std::vector<SceneObject*> roots;
  for (auto& r : World::Get().roots())
    if (r->IsAlive() && r->GetComponent<Canvas>()) roots.push_back(r.get());
  std::stable_sort(roots.begin(), roots.end(), [](SceneObject* a, SceneObject* b) {
    return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
  });
  return roots;
}

}  // namespace

void LayoutCanvases() {
  for (SceneObject* root : CanvasRoots()) root->GetComponent<Canvas>()->Layout(Screen::width(), Screen::height());
}

std::vector<DrawItem> BuildDrawList() {
  std::vector<DrawItem> items;
  for (SceneObject* root : CanvasRoots()) {
    root->GetComponent<Canvas>()->Layout(Screen::width(), Screen::height());
    Visit(*root, Affine2{}, false, Rect{}, items);
  }
  return items;
}

}  // namespace platform
