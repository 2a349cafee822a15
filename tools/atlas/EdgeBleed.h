#pragma once
// Gives fully transparent pixels next to visible ones the colour of their visible neighbours
// (alpha stays 0). A scaled sprite filtered linearly then fades out in its own colour instead of
// a dark fringe from the black that transparent pixels would otherwise hold.
#include <cstdint>
#include <vector>

namespace atlas {

// `rgba` holds width * height pixels of four bytes, rows top to bottom. `rings` is how many
// pixels deep the colour spreads into transparent areas.
void BleedEdgeColours(std::vector<std::uint8_t>& rgba, int width, int height, int rings);

}  // namespace atlas
