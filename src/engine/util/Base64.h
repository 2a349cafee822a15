#pragma once
// Standard Base64 (RFC 4648 section 4 alphabet, "=" fill, no line breaks) over OpenSSL.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(const std::vector<uint8_t>& bytes);

// The decoded bytes, or nothing when the text is not valid Base64 (wrong length, a
// character outside the alphabet, or fill anywhere but at the end).
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
