/*
 * Trims the draw list to what shows on the current screen, then looks for full-screen covers from
 * the top down. Filtering runs first, so coveredCount counts only items that are kept. The screen
 * size is converted with the scale of the item's own canvas, since placements and clips are in
 * canvas units.
 */
#include "platform/ui/VisibleFrame.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

float ScaleOf(const SceneObject* o) {
  while (o->parent()) o = o->parent();
  const auto* canvas = o->GetComponent<Canvas>();
  // The fallback of 1 keeps ScreenIn from dividing by zero when there is no canvas or no positive
  // scale.
  return canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
}

// The screen in the canvas units of the item's canvas.
Rect ScreenIn(const DrawItem& item, int screenW, int screenH) {
  const float scale = ScaleOf(item.graphic->gameObject());
  return {0, 0, float(screenW) / scale, float(screenH) / scale};
}

bool Empty(const Rect& r) { return r.w <= 0 || r.h <= 0; }

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
         outer.y + outer.h >= inner.y + inner.h;
}

}  // namespace

bool IsVisible(const DrawItem& item, int screenW, int screenH) {
  const Graphic& g = *item.graphic;
  if (g.color.a <= 0) return false;  // a label's outline takes the label's alpha too
  Rect area = ScreenIn(item, screenW, screenH);
  if (item.clipped) area = Intersect(area, item.clip);
  if (Empty(area)) return false;
  if (const auto* label = dynamic_cast<const Label*>(&g)) return !label->text.empty();  // text may overflow its rect
  if (const auto* image = dynamic_cast<const Image*>(&g); image && image->filled && image->fillAmount <= 0)
    return false;
  const Rect bounds = CanvasBounds(item.toCanvas, g.gameObject()->LocalRect());
  return !Empty(Intersect(area, bounds));
}

bool CoversScreen(const DrawItem& item, int screenW, int screenH) {
  const auto* image = dynamic_cast<const Image*>(item.graphic);
  // A sprite may have see-through pixels and a fill may be partial, so only a plain rectangle
  // counts.
  if (!image || image->sprite || image->filled || image->color.a <= 0) return false;
  const Affine2& m = item.toCanvas;
  if (m.b != 0 || m.c != 0) return false;  // turned: its corners leave gaps
  const Rect screen = ScreenIn(item, screenW, screenH);
  if (item.clipped && !Contains(item.clip, screen)) return false;
  return Contains(CanvasBounds(m, image->gameObject()->LocalRect()), screen);
}

void BuildVisibleFrame(VisibleFrame& frame) {
  BuildDrawList(frame.items);
  const int w = Screen::width(), h = Screen::height();
  std::erase_if(frame.items, [w, h](const DrawItem& item) { return !IsVisible(item, w, h); });
  frame.coveredCount = 0;
  frame.cover = nullptr;
  // The topmost opaque cover hides everything before it; a translucent one above it covers
  // what lies between.
  size_t translucent = 0;
  // In A, O, B, T, C, with O an opaque and T a translucent cover, T is met first and gives
  // translucent = 3; O at 1 then erases A and shifts that to 2, so O and B are the covered items.
  for (size_t i = frame.items.size(); i-- > 0;) {
    const DrawItem& item = frame.items[i];
    if (!CoversScreen(item, w, h)) continue;
    if (item.graphic->color.a < 1) {
      if (!frame.cover) translucent = i, frame.cover = item.graphic;
      continue;
    }
    frame.items.erase(frame.items.begin(), frame.items.begin() + std::ptrdiff_t(i));
    // Shifts only if a cover was found, as the unsigned 0 would otherwise wrap.
    translucent -= frame.cover ? i : 0;
    break;
  }
  frame.coveredCount = translucent;
}

}  // namespace platform
