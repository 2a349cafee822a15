#include "atlas/RectPacking.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace atlas {
namespace {

std::vector<int> PowersOfTwoUpTo(int limit) {
  std::vector<int> sides;
  for (int side = 1; side <= limit; side *= 2) sides.push_back(side);
  return sides;
}

// Candidate pages that could hold the sprites, smallest area first; equal areas prefer square.
std::vector<Size> CandidatePages(const std::vector<Size>& sizes, int padding, int maxSide) {
  int widest = 0;
  int tallest = 0;
  std::int64_t area = 0;
  for (const Size& s : sizes) {
    widest = std::max(widest, s.w);
    tallest = std::max(tallest, s.h);
    area += std::int64_t(s.w + padding) * (s.h + padding);
  }
  std::vector<Size> pages;
  for (int w : PowersOfTwoUpTo(maxSide)) {
    for (int h : PowersOfTwoUpTo(maxSide)) {
      // The padding after the last column and row may fall outside the page.
      std::int64_t usable = std::int64_t(w + padding) * (h + padding);
      if (w >= widest && h >= tallest && usable >= area) pages.push_back({w, h});
    }
  }
  std::sort(pages.begin(), pages.end(), [](const Size& a, const Size& b) {
    std::int64_t areaA = std::int64_t(a.w) * a.h;
    std::int64_t areaB = std::int64_t(b.w) * b.h;
    if (areaA != areaB) return areaA < areaB;
    int skewA = std::max(a.w, a.h);
    int skewB = std::max(b.w, b.h);
    if (skewA != skewB) return skewA < skewB;
    return a.w > b.w;  // a wide page before a tall one: the same choice every run
  });
  return pages;
}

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

}  // namespace

std::optional<Packing> PackRects(const std::vector<Size>& sizes, int padding, int maxSide) {
  if (padding < 0) return std::nullopt;
  for (const Size& s : sizes) {
    if (s.w <= 0 || s.h <= 0) return std::nullopt;
  }
  for (Size page : CandidatePages(sizes, padding, maxSide)) {
    auto positions = TryPage(sizes, padding, page);
    if (!positions) continue;
    // Crop to what the sprites use: texture memory counts on phones, and SDL needs no
    // power-of-two textures.
    Size used{1, 1};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      used.w = std::max(used.w, (*positions)[i].x + sizes[i].w);
      used.h = std::max(used.h, (*positions)[i].y + sizes[i].h);
    }
    return Packing{used, std::move(*positions)};
  }
  return std::nullopt;
}

}  // namespace atlas
