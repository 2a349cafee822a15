#pragma once
// Where an archive's files come from: the entries of a zip file (read with libzip, on the
// desktop and on the web alike) or the files of a plain folder. Both refuse an entry that
// declares more bytes than it may have before anything is allocated for it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ArchiveSource {
 public:
  virtual ~ArchiveSource() = default;
  // True when `file` (a path inside the archive, "/"-separated) is a regular file.
  virtual bool IsFile(const std::string& file) const = 0;
  // Names of the files and folders directly inside `folder` ("" for the top), in any order.
  virtual std::vector<std::string> List(const std::string& folder) const = 0;
  // The bytes of `file`; none with a reason in `error` when it is missing, cannot be read, or
  // declares more than `cap` bytes (or more than the archive itself could hold).
  virtual std::optional<std::vector<std::uint8_t>> Read(const std::string& file, std::uint64_t cap,
                                                        std::string* error) const = 0;
};

// A zip file; null with the reason in `error` when it is not one or cannot be read.
std::unique_ptr<ArchiveSource> OpenZipSource(const std::string& path, std::string* error);
// The same for a zip held in memory.
std::unique_ptr<ArchiveSource> OpenZipSource(std::vector<std::uint8_t> bytes, std::string* error);
// The files under a folder.
std::unique_ptr<ArchiveSource> OpenFolderSource(const std::string& path);

// "N bytes" in the words the log lines use.
std::string ByteCount(std::uint64_t bytes);

}  // namespace platform
