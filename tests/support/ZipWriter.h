#pragma once
// Builds zip files byte by byte for tests of damaged and hostile archives: every entry stored,
// with the sizes it declares open to lies.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

struct ZipEntry {
  ZipEntry(std::string n, std::string b, std::optional<std::uint32_t> size = {},
           std::optional<std::uint32_t> packed = {}, std::uint16_t m = 0)
      : name(std::move(n)), bytes(std::move(b)), declaredSize(size), declaredPacked(packed), method(m) {}
  std::string name;
  std::string bytes;
  std::optional<std::uint32_t> declaredSize;    // both headers' "uncompressed size"
  std::optional<std::uint32_t> declaredPacked;  // both headers' "compressed size"
  std::uint16_t method = 0;                     // 0 stored, 8 deflated (the bytes are not packed)
};

inline std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline std::vector<std::uint8_t> ZipBytes(const std::vector<ZipEntry>& entries) {
  std::vector<std::uint8_t> out;
  std::vector<std::uint8_t> directory;
  auto put = [](std::vector<std::uint8_t>& to, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) to.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  auto header = [&](std::vector<std::uint8_t>& to, const ZipEntry& e, bool central, std::uint32_t offset) {
    put(to, central ? 0x02014b50 : 0x04034b50, 4);
    if (central) put(to, 20, 2);  // made by
    put(to, 20, 2);               // needed
    put(to, 0, 2);                // flags
    put(to, e.method, 2);
    put(to, 0, 4);  // time and date
    put(to, Crc32(e.bytes), 4);
    put(to, e.declaredPacked.value_or(static_cast<std::uint32_t>(e.bytes.size())), 4);
    put(to, e.declaredSize.value_or(static_cast<std::uint32_t>(e.bytes.size())), 4);
    put(to, e.name.size(), 2);
    put(to, 0, 2);  // extra
    if (central) {
      put(to, 0, 2);  // comment
      put(to, 0, 2);  // disk
      put(to, 0, 2);  // internal attributes
      put(to, 0, 4);  // external attributes
      put(to, offset, 4);
    }
    to.insert(to.end(), e.name.begin(), e.name.end());
  };
  for (const ZipEntry& e : entries) {
    const auto offset = static_cast<std::uint32_t>(out.size());
    header(out, e, false, 0);
    out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    header(directory, e, true, offset);
  }
  const auto directoryOffset = out.size();
  out.insert(out.end(), directory.begin(), directory.end());
  put(out, 0x06054b50, 4);
  put(out, 0, 4);  // disks
  put(out, entries.size(), 2);
  put(out, entries.size(), 2);
  put(out, directory.size(), 4);
  put(out, directoryOffset, 4);
  put(out, 0, 2);  // comment
  return out;
}

}  // namespace test_support
