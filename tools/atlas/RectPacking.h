#pragma once
// Places sprite rectangles on one atlas page with stb_rect_pack.
#include <optional>
#include <vector>

namespace atlas {

struct Size {
  int w = 0;
  int h = 0;
};

struct Position {
  int x = 0;
  int y = 0;
};

struct Packing {
  Size page;
  std::vector<Position> positions;  // same order as the sizes that were packed
};

// Packs every rectangle with at least `padding` pixels between any two of them on the page, no
// side longer than `maxSide`, whose area, cropped to the rectangles' bounds, is the smallest
// found (equal areas: the squarer page).
// Returns nothing when they do not fit or a size is not positive.
std::optional<Packing> PackRects(const std::vector<Size>& sizes, int padding, int maxSide);

}  // namespace atlas
