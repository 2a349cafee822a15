/*
 * Scrambles and restores byte blocks by XOR with bytes of the password's digest. All public forms
 * end in Encryption or Decryption; the overloads only convert between text and bytes and fill in
 * the length. Combining twice with the same key byte gives the original back, so both directions
 * share one operation and differ in the marker's offset. Both need the same password and matching
 * lengths.
 */
#include <stdexcept>

#include "engine/io/FileManage.h"
#include "engine/util/TextEncoding.h"

namespace engine {
namespace {
constexpr uint8_t kBlockMarker = 2;
constexpr size_t kKeySize = 16;

Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }
// Invalid sequences are replaced here, so the text may differ from the block's bytes; the Bytes
// forms return them exactly.
std::string AsText(const Bytes& bytes) { return SanitizeUtf8(std::string(bytes.begin(), bytes.end())); }
}  // namespace

Bytes FileManage::Encryption(const Bytes& data, int32_t len, const std::string& password) {
  // The digest has 20 bytes, of which only the first 16 are used, over and over: data byte 16
  // meets key byte 0 again.
  const Bytes key = SHAToBytes(password);
  Bytes out(data.size() + 1);
  out[0] = kBlockMarker;
  for (size_t i = 0; i < data.size(); ++i) {
    // The sign is tested before the cast, as a negative len would turn into a huge size. With len
    // 3 and five data bytes, the first three are combined and two copied.
    const bool scrambled = len > 0 && i < static_cast<size_t>(len);
    out[i + 1] = scrambled ? static_cast<uint8_t>(data[i] ^ key[i % kKeySize]) : data[i];
  }
  return out;
}

Bytes FileManage::Decryption(const Bytes& data, int32_t len, const std::string& password) {
  // Without this test, size() - 1 below would wrap round for an empty block.
  if (data.empty()) throw std::invalid_argument("scrambled block is empty: no marker byte");
  const Bytes key = SHAToBytes(password);
  Bytes out(data.size() - 1);
  for (size_t i = 0; i < out.size(); ++i) {
    // Position i + 1 counts the marker, so a block made with len 3 is restored with len 4: data
    // bytes 0 to 2 pass the test.
    const bool scrambled = len > 0 && i + 1 < static_cast<size_t>(len);
    out[i] = scrambled ? static_cast<uint8_t>(data[i + 1] ^ key[i % kKeySize]) : data[i + 1];
  }
  return out;
}

Bytes FileManage::EncryptionToBytes(const Bytes& data, const std::string& password) {
  return Encryption(data, static_cast<int32_t>(data.size()), password);
}
Bytes FileManage::EncryptionToBytes(const Bytes& data, int32_t len, const std::string& password) {
  return Encryption(data, len, password);
}
Bytes FileManage::EncryptionToBytes(const std::string& str, const std::string& password) {
  return EncryptionToBytes(AsBytes(str), password);
}
std::string FileManage::EncryptionToString(const Bytes& data, const std::string& password) {
  return AsText(EncryptionToBytes(data, password));
}
std::string FileManage::EncryptionToString(const std::string& str, const std::string& password) {
  return EncryptionToString(AsBytes(str), password);
}

Bytes FileManage::DecryptionToBytes(const Bytes& data, const std::string& password) {
  // The block's size already includes the marker, so every data byte is combined: five bytes make
  // a block of six, and the last sits at position 5.
  return Decryption(data, static_cast<int32_t>(data.size()), password);
}
Bytes FileManage::DecryptionToBytes(const Bytes& data, int32_t len, const std::string& password) {
  return Decryption(data, len, password);
}
Bytes FileManage::DecryptionToBytes(const std::string& data, const std::string& password) {
  return DecryptionToBytes(AsBytes(data), password);
}
std::string FileManage::DecryptionToString(const Bytes& data, const std::string& password) {
  return AsText(DecryptionToBytes(data, password));
}
std::string FileManage::DecryptionToString(const std::string& data, const std::string& password) {
  return DecryptionToString(AsBytes(data), password);
}

}  // namespace engine
