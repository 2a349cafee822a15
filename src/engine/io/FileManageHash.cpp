/*
 * Computes SHA-1 digests of files, byte blocks and text, and writes them as hexadecimal. In-memory
 * input goes through DigestOf in one step, while files pass through HashOpenFile chunk by chunk;
 * both end in a Digester. The path overload of GetFileHash only builds a FileInfo and leaves the
 * existence check to the FileInfo overload.
 */
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/io/FileManage.h"
#include "engine/util/Sha1.h"

namespace engine {
namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Incremental, so large files are hashed without being held in memory.
class Digester {
 public:
  void Update(const void* data, size_t size) { sha_.Update(data, size); }
  Bytes Finish() {
    const Sha1::Digest digest = sha_.Finish();
    return Bytes(digest.begin(), digest.end());
  }

 private:
  Sha1 sha_;
};

Bytes DigestOf(const void* data, size_t size) {
  Digester sha;
  sha.Update(data, size);
  return sha.Finish();
}

std::string Hex(const Bytes& digest, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(digest.size() * 2);
  // The high half of each byte comes first, so 0x3F becomes "3f", or "3F" when upper is set.
  for (uint8_t b : digest) {
    out += digits[b >> 4];
    out += digits[b & 0x0F];
  }
  return out;
}
}  // namespace

std::string FileManage::HashOpenFile(const std::string& formattedPath) {
  // Read-only: hashing must work on files the game may not write.
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(formattedPath.c_str(), "rb"));
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot open " + formattedPath);
  Digester sha;
  uint8_t chunk[64 * 1024];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) sha.Update(chunk, got);
  if (std::ferror(file.get())) {
    // Saved before the reset, because closing the file may overwrite errno and the exception would
    // then report the wrong reason.
    const int err = errno;
    file.reset();
    throw std::system_error(err, std::generic_category(), "cannot read " + formattedPath);
  }
  return Hex(sha.Finish(), false);
}

std::string FileManage::GetFileHash(const std::string& filePath, DirectoryType directoryType) {
  return GetFileHash(GetFileInfo(filePath, directoryType));
}

std::string FileManage::GetFileHash(FileInfo info) {
  // A directory_entry may hold cached status, so it is read again here; otherwise a file created
  // or deleted since then could be misjudged.
  info.refresh();
  if (!info.is_regular_file()) return "";
  return HashOpenFile(info.path().string());
}

std::string FileManage::GetFileHash(const Bytes& data) { return Hex(DigestOf(data.data(), data.size()), false); }

std::string FileManage::SHA1(const std::string& text) { return Hex(SHAToBytes(text), true); }

Bytes FileManage::SHAToBytes(const std::string& text) { return DigestOf(text.data(), text.size()); }

}  // namespace engine
