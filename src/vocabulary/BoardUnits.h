#pragma once
// Board units: lane i at x = kLaneWidth · i, row r at y = kRowHeight · r, local to the piece
// container. The board scene lays the window out with them, the tutorial points at pieces with
// them, and the game moves pieces by whole rows.
#include "platform/core/Math.h"

namespace game::board {

inline constexpr float kLaneWidth = 139;
inline constexpr float kRowHeight = 136;
inline constexpr int kLanes = 5;

// Rows in the board window: the eleven the scroll keeps in play (the highest piece back on row
// 5, its longest jump above it; at the scroll cap rows gridNum - 11 to gridNum - 1) and the fail
// row on top.
inline constexpr int kRowsInView = 12;
// The board window the lanes fill (centred on the board frame), and lane 0, row 0's centre in
// it: a margin of 2.5 each side of the five lanes, row 0 on the window's bottom edge.
inline constexpr platform::Vec2 kWindow{700, kRowHeight* kRowsInView + 4};
inline constexpr platform::Vec2 kOrigin{-kWindow.x / 2 + 2.5f + kLaneWidth / 2, -kWindow.y / 2 + kRowHeight / 2};

// The centre of a cell in the piece container.
inline constexpr platform::Vec2 Cell(int lane, int row) {
  return {kLaneWidth * static_cast<float>(lane), kRowHeight * static_cast<float>(row)};
}

}  // namespace game::board
