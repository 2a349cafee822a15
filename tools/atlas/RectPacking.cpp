#include "atlas/RectPacking.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace atlas {
namespace {

std::optional<std::vector<Position>> TryPage(const std::vector<Size>& sizes, int padding, Size page) {
  const int width = page.w + padding;
  const int height = page.h + padding;
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BF_sortHeight);

  std::vector<stbrp_rect> rects(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    rects[i].id = int(i);
    rects[i].w = sizes[i].w + padding;
    rects[i].h = sizes[i].h + padding;
  }
  if (!stbrp_pack_rects(&context, rects.data(), int(rects.size()))) return std::nullopt;

  std::vector<Position> positions(sizes.size());
  for (const stbrp_rect& r : rects) positions[r.id] = {r.x, r.y};
  return positions;
}

// The rectangles' bounds on a page packed with them.
Size UsedArea(const std::vector<Size>& sizes, const std::vector<Position>& positions) {
  Size used{1, 1};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    used.w = std::max(used.w, positions[i].x + sizes[i].w);
    used.h = std::max(used.h, positions[i].y + sizes[i].h);
  }
  return used;
}

std::int64_t Area(Size s) { return std::int64_t(s.w) * s.h; }

}  // namespace

std::optional<Packing> PackRects(const std::vector<Size>& sizes, int padding, int maxSide) {
  if (padding < 0) return std::nullopt;
  int widest = 1;
  for (const Size& s : sizes) {
    if (s.w <= 0 || s.h <= 0) return std::nullopt;
    widest = std::max(widest, s.w);
  }
  // Every page width the sprites could use, each as tall as allowed; the page is cropped to the
  // sprites' bounds, so what counts is the cropped area: texture memory counts on phones, and
  // SDL needs no power-of-two textures. A few thousand tries of a few dozen rectangles are cheap.
  std::vector<Packing> tried;
  for (int width = widest; width <= maxSide; ++width) {
    auto positions = TryPage(sizes, padding, {width, maxSide});
    if (positions) tried.push_back({UsedArea(sizes, *positions), std::move(*positions)});
  }
  if (tried.empty()) return std::nullopt;
  // Of the pages within 1 % of the smallest area, the squarest, then the widest: a long strip
  // saves no memory and compresses worse. The same choice every run.
  std::int64_t smallest = Area(tried.front().page);
  for (const Packing& p : tried) smallest = std::min(smallest, Area(p.page));
  std::optional<Packing> best;
  for (Packing& p : tried) {
    if (Area(p.page) * 100 > smallest * 101) continue;
    const int side = std::max(p.page.w, p.page.h);
    if (!best || side < std::max(best->page.w, best->page.h) ||
        (side == std::max(best->page.w, best->page.h) && p.page.w > best->page.w))
      best = std::move(p);
  }
  return best;
}

}  // namespace atlas
