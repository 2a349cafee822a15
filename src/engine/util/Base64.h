#pragma once
// Standard Base64 (RFC 4648 section 4 alphabet, "=" fill, no line breaks), our own in both
// directions (no build carries OpenSSL for it); a test holds the encoding to OpenSSL's. Decoding
// checks and decodes in one pass.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(const std::vector<uint8_t>& bytes);
// The same into out, whose storage is reused from call to call.
void Base64EncodeInto(std::span<const uint8_t> bytes, std::string& out);

// The decoded bytes, or nothing when the text is not valid Base64 (wrong length, a
// character outside the alphabet, or fill anywhere but at the end).
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);
// The same into out (reusing its storage); false, with out unspecified, for text that is not Base64.
bool Base64DecodeInto(std::string_view text, std::vector<uint8_t>& out);

}  // namespace engine
