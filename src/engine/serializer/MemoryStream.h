#pragma once
// A growable in-memory byte stream with a position that can move back over written bytes;
// writing there replaces bytes, and moving back never shortens the stream.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/io/Bytes.h"

namespace ProtoBuf {

class MemoryStream {
 public:
  // Room for a typical record up front, so encoding one does not grow the buffer byte by byte.
  MemoryStream() { bytes_.reserve(64); }

  void WriteByte(uint8_t b) {
    if (position_ < bytes_.size())
      bytes_[position_] = b;
    else
      bytes_.push_back(b);
    ++position_;
  }
  void Write(const uint8_t* data, size_t size) {
    if (size == 0) return;
    // Bytes over the old ones replace them; the rest are appended, never zero-filled first.
    const size_t over = std::min(size, bytes_.size() - position_);
    if (over != 0) std::memcpy(bytes_.data() + position_, data, over);
    bytes_.insert(bytes_.end(), data + over, data + size);
    position_ += size;
  }
  size_t Position() const { return position_; }
  void SetPosition(size_t position) { position_ = std::min(position, bytes_.size()); }
  size_t Length() const { return bytes_.size(); }
  // All bytes from the start to the length.
  const engine::Bytes& ToArray() const { return bytes_; }
  engine::Bytes Take() {
    position_ = 0;
    return std::move(bytes_);
  }
  void Close() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    position_ = 0;
  }

 private:
  engine::Bytes bytes_;
  size_t position_ = 0;
};

}  // namespace ProtoBuf
