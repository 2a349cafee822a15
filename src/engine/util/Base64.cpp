#include "engine/util/Base64.h"

#include <openssl/evp.h>

#include <array>

namespace engine {
namespace {
// The 6-bit value of each alphabet character; -1 for every other byte.
const std::array<int8_t, 256>& DecodeTable() {
  static const std::array<int8_t, 256> table = [] {
    std::array<int8_t, 256> t{};
    t.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int8_t i = 0; i < 64; ++i) t[static_cast<uint8_t>(alphabet[i])] = i;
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
  out.resize(4 * ((bytes.size() + 2) / 3));
  if (bytes.empty()) return;
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                      static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(written));
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  std::vector<uint8_t> out;
  if (!Base64DecodeInto(text, out)) return std::nullopt;
  return out;
}

bool Base64DecodeInto(std::string_view text, std::vector<uint8_t>& out) {
  if (text.size() % 4 != 0) return false;
  size_t fill = 0;
  while (fill < 2 && fill < text.size() && text[text.size() - 1 - fill] == '=') ++fill;
  out.resize(text.size() / 4 * 3);
  // One pass checks and decodes: the fill counts as zero bits and is cut off at the end.
  const auto& values = DecodeTable();
  const size_t significant = text.size() - fill;
  uint8_t* to = out.data();
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t group = 0;
    for (size_t k = i; k < i + 4; ++k) {
      const int8_t v = k < significant ? values[static_cast<uint8_t>(text[k])] : 0;
      if (v < 0) return false;
      group = group << 6 | static_cast<uint32_t>(v);
    }
    *to++ = static_cast<uint8_t>(group >> 16);
    *to++ = static_cast<uint8_t>(group >> 8);
    *to++ = static_cast<uint8_t>(group);
  }
  out.resize(out.size() - fill);
  return true;
}

}  // namespace engine
