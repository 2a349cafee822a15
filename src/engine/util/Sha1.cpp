/*
 * Computes a SHA-1 digest from data given in pieces of any size. Update passes full 64-byte blocks
 * to Block, which mixes them into the running state, and keeps the remainder in pending_ for the
 * next call. Finish pads through Update too, then reads the digest out of the state. Between calls
 * pendingSize_ stays below 64.
 */
#include "engine/util/Sha1.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

void Sha1::Block(const uint8_t* block) {
  uint32_t w[80];
  for (int i = 0; i < 16; ++i)
    w[i] = uint32_t(block[4 * i]) << 24 | uint32_t(block[4 * i + 1]) << 16 | uint32_t(block[4 * i + 2]) << 8 |
           uint32_t(block[4 * i + 3]);
  for (int i = 16; i < 80; ++i) w[i] = std::rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3], e = state_[4];
  for (int i = 0; i < 80; ++i) {
    uint32_t f, k;
    if (i < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999u;
    } else if (i < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1u;
    } else if (i < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDCu;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6u;
    }
    // Computed before the shifts below, which run from e up to a so that each old value is copied
    // before it is overwritten.
    const uint32_t next = std::rotl(a, 5) + f + e + k + w[i];
    e = d;
    d = c;
    c = std::rotl(b, 30);
    b = a;
    a = next;
  }
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
  state_[4] += e;
}

void Sha1::Update(const void* data, size_t size) {
  if (size == 0) return;  // an empty buffer may come as a null pointer, which memcpy must not see
  const auto* bytes = static_cast<const uint8_t*>(data);
  totalBytes_ += size;
  if (pendingSize_ > 0) {
    const size_t take = std::min(size, pending_.size() - pendingSize_);
    std::memcpy(pending_.data() + pendingSize_, bytes, take);
    pendingSize_ += take;
    bytes += take;
    size -= take;
    // Still short of a block, so all input is already stored; returning also keeps the final copy
    // from overwriting it.
    if (pendingSize_ < pending_.size()) return;
    Block(pending_.data());
    pendingSize_ = 0;
  }
  for (; size >= 64; bytes += 64, size -= 64) Block(bytes);
  std::memcpy(pending_.data(), bytes, size);
  pendingSize_ = size;
}

Sha1::Digest Sha1::Finish() {
  // The message, a 1 bit, zeros up to 56 bytes of the last block, and the length in bits.
  const uint64_t bits = totalBytes_ * 8;
  uint8_t tail[72] = {0x80};
  // Ends the padding on a block boundary: 3 pending bytes give 53 + 8 more, 64 in all; 60 give 60
  // + 8, filling two blocks. The largest case, 56 pending, uses all 72 bytes of tail.
  const size_t fill = (pendingSize_ < 56 ? 56 : 120) - pendingSize_;
  for (int i = 0; i < 8; ++i) tail[fill + i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
  Update(tail, fill + 8);
  Digest digest;
  // Big-endian: byte 5 is state_[1] shifted right by 16.
  for (size_t i = 0; i < kDigestSize; ++i) digest[i] = static_cast<uint8_t>(state_[i / 4] >> (24 - 8 * (i % 4)));
  return digest;
}

}  // namespace engine
