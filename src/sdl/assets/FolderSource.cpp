/*
 * Serves a plain directory as an archive source: names are joined to the root and looked up on
 * disk at each call, with nothing cached. Failures come back as false, a short list or an error
 * text, because the filesystem calls take an error_code instead of throwing.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "sdl/assets/ArchiveSource.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

class FolderSource final : public ArchiveSource {
 public:
  explicit FolderSource(fs::path root) : root_(std::move(root)) {}

  bool IsFile(const std::string& file) const override {
    std::error_code ec;
    return !file.empty() && fs::is_regular_file(root_ / file, ec);
  }

  std::vector<std::string> List(const std::string& folder) const override {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder gives an empty list, and an error midway ends the loop with the names found
    // so far. Subfolders are listed too, in no set order.
    for (fs::directory_iterator it(root_ / folder, ec), end; !ec && it != end; it.increment(ec))
      names.push_back(it->path().filename().string());
    return names;
  }

  std::optional<std::vector<std::uint8_t>> Read(const std::string& file, std::uint64_t cap,
                                                std::string* error) const override {
    const fs::path path = root_ / file;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
      *error = "no such file";
      return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
      *error = ec.message();
      return std::nullopt;
    }
    // Tested before the buffer is allocated, so the cap also bounds memory.
    if (size > cap) {
      *error = "it holds " + ByteCount(size) + ", more than the " + ByteCount(cap) + " allowed";
      return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      *error = std::strerror(errno);
      return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(size);
    // With 10 bytes measured, a file cut to 8 fails the read, and one grown to 12 is caught by the
    // peek. An empty file passes both.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)) ||
        in.peek() != std::ifstream::traits_type::eof()) {
      *error = "the file changed size while it was read";
      return std::nullopt;
    }
    return bytes;
  }

 private:
  fs::path root_;
};
}  // namespace

std::unique_ptr<ArchiveSource> OpenFolderSource(const std::string& path) {
  return std::make_unique<FolderSource>(path);
}

std::string ByteCount(std::uint64_t bytes) { return std::to_string(bytes) + " bytes"; }

}  // namespace platform
