/*
 * Each file operation opens its own handle, uses it and closes it, so nothing is kept between
 * calls. FilePtr closes the handle when an exception leaves early. On success the writers flush
 * and then call Close, because a failed close inside the deleter would go unnoticed.
 */
#include "engine/io/RawFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace engine::rawfile {
namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void Throw(const std::string& what, const std::string& path, int errorNumber) {
  throw std::system_error(errorNumber, std::generic_category(), what + " " + path);
}

FilePtr Open(const std::string& path, const char* mode) {
  FilePtr f(std::fopen(path.c_str(), mode));
  if (!f) Throw("cannot open", path, errno);
  return f;
}

void Close(FilePtr f, const std::string& path) {
  // release() gives up ownership first, so the handle is closed once even when this throws.
  if (std::fclose(f.release()) != 0) Throw("cannot close", path, errno);
}
}  // namespace

void CreateContainingDirectory(const std::string& filePath) {
  const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
}

Bytes ReadAll(const std::string& path) {
  FilePtr f = Open(path, "rb");
  Bytes out;
  std::error_code sizeUnknown;
  const auto size = std::filesystem::file_size(path, sizeUnknown);
  // The size is just a hint: if it is unknown or the file changes meanwhile, the loop still reads
  // until fread returns 0.
  if (!sizeUnknown) out.reserve(static_cast<size_t>(size));  // one allocation for the whole file
  uint8_t chunk[64 * 1024];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) out.insert(out.end(), chunk, chunk + got);
  // fread returns 0 both at the end and on an error; ferror tells them apart.
  if (std::ferror(f.get())) Throw("cannot read", path, errno);
  return out;
}

void Write(const std::string& path, const Bytes& bytes, bool append) {
  FilePtr f = Open(path, append ? "ab" : "wb");
  // Empty input skips fwrite, but opening with "wb" has already created or emptied the file.
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
    Throw("cannot write", path, errno);
  if (std::fflush(f.get()) != 0) Throw("cannot flush", path, errno);
  Close(std::move(f), path);
}

void AppendEachByte(const std::string& path, const Bytes& bytes) {
  FilePtr f = Open(path, "ab");
  for (uint8_t b : bytes) {
    if (std::fputc(b, f.get()) == EOF) Throw("cannot write", path, errno);
  }
  // Buffered bytes may first meet a full disk here, after every fputc has succeeded.
  if (std::fflush(f.get()) != 0) Throw("cannot flush", path, errno);
  Close(std::move(f), path);
}

}  // namespace engine::rawfile
