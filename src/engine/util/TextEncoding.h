#pragma once
// Turning raw file or network bytes into the UTF-8 text the framework works with.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The bytes as UTF-8 text; every byte sequence that is not valid UTF-8 becomes U+FFFD,
// the way a lenient decoder shows damaged text instead of dropping it.
std::string SanitizeUtf8(std::string_view bytes);

// Decodes a text file's bytes: a leading byte-order mark selects UTF-8, UTF-16 or UTF-32
// (either byte order) and is dropped; without one the bytes are UTF-8. The result is UTF-8.
std::string DecodeText(std::string_view bytes);

// Appends the UTF-8 form of one code point (invalid code points as U+FFFD).
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine
