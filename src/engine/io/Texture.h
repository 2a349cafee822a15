#pragma once
// A decoded image as FileManage::ReadTexture hands it out: owned pixels, no GPU object, so it
// works headless. The renderer uploads it when it wants to draw it.
#include <cstdint>
#include <vector>

namespace engine {

struct Texture {
  int width = 0;
  int height = 0;
  // width * height pixels, rows from the top, 4 bytes each in the order R, G, B, A.
  std::vector<uint8_t> rgba;
  // The filtering level the texture asks for when it is uploaded.
  int anisoLevel = 2;
};

}  // namespace engine
