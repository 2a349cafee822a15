/*
 * Places the active children of its object in a grid of equal cells, in child order.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

namespace platform {

void GridLayout::Arrange() {
  SceneObject* self = gameObject();
  if (!self) return;
  const Rect area = self->LocalRect();
  const int cols = std::max(1, columns);
  int index = 0;
  for (auto& child : self->children()) {
    // Skipped children take no cell, so the rest close up.
    if (!child->activeSelf() || !child->IsAlive()) continue;
    const int col = index % cols, row = index / cols;
    ++index;
    child->anchorMin = child->anchorMax = {0.5f, 0.5f};
    child->sizeDelta = cellSize;
    // Cells fill from the lower left corner, left to right, then upwards.
    const float cx = area.x + col * (cellSize.x + spacing.x) + cellSize.x * child->pivot.x;
    // With 3 columns, index 4 is column 1, row 1; a cell height of 100, spacing 10 and pivot 0.5
    // put cy at area.y + 160.
    const float cy = area.y + row * (cellSize.y + spacing.y) + cellSize.y * child->pivot.y;
    child->SetLocalPosition({cx, cy, 0});
  }
}

}  // namespace platform
