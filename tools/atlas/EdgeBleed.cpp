/*
 * Colour grows outward from the visible pixels one ring at a time, each new pixel taking the
 * average of its coloured neighbours among the eight around it. Only colour bytes change, so alpha
 * still tells what is visible.
 */
#include "atlas/EdgeBleed.h"

namespace atlas {

void BleedEdgeColours(std::vector<std::uint8_t>& rgba, int width, int height, int rings) {
  // Pixels that already carry a colour: visible ones, then each ring as it is filled.
  std::vector<bool> coloured(std::size_t(width) * height);
  for (std::size_t i = 0; i < coloured.size(); ++i) coloured[i] = rgba[i * 4 + 3] != 0;

  for (int ring = 0; ring < rings; ++ring) {
    // Marked as coloured only after the whole scan; otherwise colour would run along the scan
    // direction within a single ring.
    std::vector<std::size_t> filled;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::size_t index = std::size_t(y) * width + x;
        if (coloured[index]) continue;
        int sum[3] = {0, 0, 0};
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const std::size_t neighbour = std::size_t(ny) * width + nx;
            if (!coloured[neighbour]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += rgba[neighbour * 4 + c];
            ++count;
          }
        }
        if (count == 0) continue;
        for (int c = 0; c < 3; ++c) rgba[index * 4 + c] = std::uint8_t(sum[c] / count);
        filled.push_back(index);
      }
    }
    // Nothing was in reach, so further rings would change nothing; a wholly transparent page ends
    // here at once.
    if (filled.empty()) return;
    for (std::size_t index : filled) coloured[index] = true;
  }
}

}  // namespace atlas
