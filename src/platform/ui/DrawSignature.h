#pragma once
// What a frame puts on the screen, as a value: two frames with equal signatures draw the same
// pixels, so a window loop can skip drawing and presenting the second one (a still screen then
// costs almost nothing). It covers the screen size, every drawn graphic in draw order with its
// map to canvas space, its clip, its rect and each field the renderer reads. Each item's bytes
// can be compared on their own, so a renderer can tell which items moved since a frame.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DrawList.h"

namespace platform {

class DrawSignature {
 public:
  // Signature of a draw list for the screen it was laid out for.
  static DrawSignature Of(const std::vector<DrawItem>& items, int screenW, int screenH);
  // A signature no frame has: the next frame draws whatever it holds.
  static DrawSignature Unknown() { return DrawSignature(); }

  // Writes the signature of `items` over this one, reusing its storage.
  void Rebuild(const std::vector<DrawItem>& items, int screenW, int screenH);
  void Forget() { known_ = false; }
  bool known() const { return known_; }

  size_t size() const { return ends_.size(); }
  // The screen's part and the bytes of item i.
  std::string_view Header() const { return std::string_view(bytes_).substr(0, headerEnd_); }
  std::string_view Item(size_t i) const {
    const size_t from = i == 0 ? headerEnd_ : ends_[i - 1];
    return std::string_view(bytes_).substr(from, ends_[i] - from);
  }
  // Both are known, for the same screen, and list the same items from `from` and `otherFrom` on.
  bool SameFrom(size_t from, const DrawSignature& other, size_t otherFrom) const;

  friend bool operator==(const DrawSignature& a, const DrawSignature& b) {
    return a.known_ && b.known_ && a.bytes_ == b.bytes_;
  }

 private:
  bool known_ = false;
  std::string bytes_;  // the fields in order, byte for byte: equal bytes, equal pictures
  size_t headerEnd_ = 0;
  std::vector<size_t> ends_;  // where each item's bytes end
};

}  // namespace platform
