#pragma once
// Lays out active children in a grid of fixed cells, row by row from the lower left.
#include "platform/core/SceneObject.h"

namespace platform {

class GridLayout : public Behaviour<GridLayout> {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 1;
  // Places every active child; call after adding or removing children (the frame does it too).
  void Arrange();
  void onUpdate() override { Arrange(); }
};

}  // namespace platform
