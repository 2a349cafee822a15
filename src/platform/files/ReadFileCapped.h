#pragma once
// Reads a whole file only when it is a regular file of at most `cap` bytes: the size is checked
// on the open file before anything is allocated, and the read stops one byte past the cap, so a
// file that grows while it is read, or claims a size of zero (/proc), is refused the same way.
// Opening never waits on a FIFO.
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

struct CappedRead {
  enum class Status { Read, Missing, TooLarge, NotRegular, Failed };
  Status status = Status::Missing;
  std::string bytes;  // the whole file when status is Read
  std::string why;    // what was wrong, for one log line ("larger than 1 MiB", "not a regular file", ...)
  bool ok() const { return status == Status::Read; }
};

CappedRead ReadFileCapped(const std::string& path, std::size_t cap);

// "4 MiB", "64 KiB", "100 bytes": a cap as a log line gives it.
std::string SizeText(std::size_t bytes);

}  // namespace platform
