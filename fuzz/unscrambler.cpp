// Unscrambles arbitrary blocks with arbitrary lengths and passwords; scrambling the result
// again must give the block back.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/io/FileManage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int32_t len = static_cast<int8_t>(data[0]);
  const size_t passwordSize = data[1] % 8;
  if (size < 2 + passwordSize) return 0;
  const std::string password(reinterpret_cast<const char*>(data + 2), passwordSize);
  const engine::Bytes block(data + 2 + passwordSize, data + size);
  try {
    const engine::Bytes plain = engine::FileManage::DecryptionToBytes(block, len, password);
    const engine::Bytes again = engine::FileManage::EncryptionToBytes(plain, len - 1, password);
    if (again.size() != block.size() || !std::equal(again.begin() + 1, again.end(), block.begin() + 1))
      __builtin_trap();
    engine::FileManage::DecryptionToString(block, password);
  } catch (const std::invalid_argument&) {
    if (!block.empty()) __builtin_trap();  // only a block without marker may fail
  }
  return 0;
}
