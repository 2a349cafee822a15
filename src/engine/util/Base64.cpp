/*
 * Turns bytes into Base64 text and back. Encoding packs three bytes into a 24-bit group and writes
 * it as four characters; decoding maps characters back through a lookup table and reports
 * malformed text by its return value. The functions that return a result wrap the ones that fill a
 * caller's buffer. Those size the buffer first and then write through a raw pointer, so the
 * computed size must cover every write.
 */
#include "engine/util/Base64.h"

#include <array>

namespace engine {
namespace {
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of each alphabet character; -1 for every other byte.
const std::array<int8_t, 256>& DecodeTable() {
  // Built on the first call; C++ makes that initialisation thread-safe, and later calls only read
  // it.
  static const std::array<int8_t, 256> table = [] {
    std::array<int8_t, 256> t{};
    t.fill(-1);
    for (int8_t i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = i;
    return t;
  }();
  return table;
}
}  // namespace

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
  std::string out;
  Base64EncodeInto(bytes, out);
  return out;
}

void Base64EncodeInto(std::span<const uint8_t> bytes, std::string& out) {
  // Rounds up to whole groups: 4 bytes give 4 * (6 / 3) = 8 characters.
  out.resize(4 * ((bytes.size() + 2) / 3));
  char* to = out.data();
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
    *to++ = kAlphabet[group >> 18];
    *to++ = kAlphabet[group >> 12 & 63];
    *to++ = kAlphabet[group >> 6 & 63];
    *to++ = kAlphabet[group & 63];
  }
  if (const size_t left = bytes.size() - i; left > 0) {  // one or two bytes: "==" or "=" fill
    // The single byte 0x4D makes 0x4D0000, whose top two 6-bit values are 19 and 16: "TQ==".
    const uint32_t group = uint32_t(bytes[i]) << 16 | (left == 2 ? uint32_t(bytes[i + 1]) << 8 : 0);
    *to++ = kAlphabet[group >> 18];
    *to++ = kAlphabet[group >> 12 & 63];
    *to++ = left == 2 ? kAlphabet[group >> 6 & 63] : '=';
    *to++ = '=';
  }
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  std::vector<uint8_t> out;
  if (!Base64DecodeInto(text, out)) return std::nullopt;
  return out;
}

bool Base64DecodeInto(std::string_view text, std::vector<uint8_t>& out) {
  if (text.size() % 4 != 0) return false;
  // Counts two at most, so a third "=" reaches the table as -1 and fails.
  size_t fill = 0;
  while (fill < 2 && fill < text.size() && text[text.size() - 1 - fill] == '=') ++fill;
  out.resize(text.size() / 4 * 3);
  // One pass checks and decodes; the fill counts as zero bits and is cut off at the end.
  const auto& values = DecodeTable();
  const auto at = [&](size_t k) { return int{values[static_cast<uint8_t>(text[k])]}; };
  const size_t whole = fill ? text.size() - 4 : text.size();  // the groups without fill
  uint8_t* to = out.data();
  auto put = [&](int a, int b, int c, int d) {
    // -1 has its sign bit set, so the OR is negative as soon as one value is.
    if ((a | b | c | d) < 0) return false;
    const uint32_t group = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6 | uint32_t(d);
    *to++ = static_cast<uint8_t>(group >> 16);
    *to++ = static_cast<uint8_t>(group >> 8);
    *to++ = static_cast<uint8_t>(group);
    return true;
  };
  for (size_t i = 0; i < whole; i += 4) {
    if (!put(at(i), at(i + 1), at(i + 2), at(i + 3))) return false;
  }
  if (fill && !put(at(whole), at(whole + 1), fill == 1 ? at(whole + 2) : 0, 0)) return false;
  out.resize(out.size() - fill);
  return true;
}

}  // namespace engine
