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

// Lays out every canvas for the current screen size and lists what it draws.
std::vector<DrawItem> BuildDrawList();
// Lays out every canvas for the current screen size (the frame's first phase does it).
void LayoutCanvases();

}  // namespace platform
