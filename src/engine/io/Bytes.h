#pragma once
#include <cstdint>
#include <vector>

namespace engine {
// A byte string as the framework passes it around (file contents, encodings, scrambled blocks).
using Bytes = std::vector<uint8_t>;
}  // namespace engine
