#pragma once
// What a frame puts on the screen, as a value: two frames with equal signatures draw the same
// pixels, so a window loop can skip drawing and presenting the second one (a still screen then
// costs almost nothing). It covers the screen size, every drawn graphic in draw order with its
// map to canvas space, its clip, its rect and each field the renderer reads.
#include <string>
#include <vector>

#include "platform/ui/DrawList.h"

namespace platform {

class DrawSignature {
 public:
  // Signature of a draw list for the screen it was laid out for.
  static DrawSignature Of(const std::vector<DrawItem>& items, int screenW, int screenH);
  // A signature no frame has: the next frame draws whatever it holds.
  static DrawSignature Unknown() { return DrawSignature(); }

  friend bool operator==(const DrawSignature& a, const DrawSignature& b) {
    return a.known_ && b.known_ && a.bytes_ == b.bytes_;
  }

 private:
  bool known_ = false;
  std::string bytes_;  // the fields in order, byte for byte: equal bytes, equal pictures
};

}  // namespace platform
