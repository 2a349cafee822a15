#pragma once
// The user interface in draw order: every visible graphic with its map to canvas space and the
// clip of the masks above it. The renderer draws it front to back reversed; hit testing walks
// it from the top.
#include <vector>

#include "platform/ui/Graphic.h"

namespace platform {

struct DrawItem {
  Graphic* graphic;
  Affine2 toCanvas;
  bool clipped = false;
  Rect clip;  // canvas-space rectangle (masks are axis aligned)
};

// Where an object lands on its canvas: its map to canvas space (reference units, origin
// bottom-left) and the clip of the masks above it. One rule for drawing, hit testing and the
// driver's dump.
struct CanvasPlacement {
  Affine2 toCanvas;
  bool clipped = false;
  Rect clip;
  bool active = true;  // the object and every ancestor are active
};
// The placement of an object whose parent hands down `fromParent` (see ForChildren).
CanvasPlacement Place(const SceneObject& object, const CanvasPlacement& fromParent);
// What an object placed at `own` hands down to its children: its map and its own mask.
CanvasPlacement ForChildren(const SceneObject& object, const CanvasPlacement& own);
// The placement of any object, walking up to its root.
CanvasPlacement PlacementOf(const SceneObject& object);
// Axis-aligned bounds of a local rectangle mapped to the canvas.
Rect CanvasBounds(const Affine2& toCanvas, const Rect& local);
Rect Intersect(const Rect& a, const Rect& b);

// Lays out every canvas for the current screen size and lists what it draws.
std::vector<DrawItem> BuildDrawList();
// The same into `items`, whose storage is reused (a window's frames allocate nothing at rest).
void BuildDrawList(std::vector<DrawItem>& items);
// Lays out every canvas for the current screen size (the frame's first phase does it).
void LayoutCanvases();

}  // namespace platform
