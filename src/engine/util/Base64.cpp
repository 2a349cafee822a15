#include "engine/util/Base64.h"

#include <openssl/evp.h>

namespace engine {
namespace {
bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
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
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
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
  for (size_t i = 0; i < text.size() - fill; ++i) {
    if (!IsAlphabet(text[i])) return false;
  }
  out.resize(text.size() / 4 * 3);
  if (text.empty()) return true;
  // EVP_DecodeBlock counts the fill as zero bytes; they are cut off below.
  const int written =
      EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0 || static_cast<size_t>(written) < fill) return false;
  out.resize(static_cast<size_t>(written) - fill);
  return true;
}

}  // namespace engine
