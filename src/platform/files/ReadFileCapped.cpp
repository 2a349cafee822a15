/*
 * Opens a path without blocking, checks type and size on the open descriptor, then reads to end of
 * file into a buffer that never grows more than one byte past the cap. Whatever goes wrong comes
 * back as a status with a short reason, not as an exception of its own.
 */
#include "platform/files/ReadFileCapped.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {
CappedRead Refuse(CappedRead::Status status, std::string why) {
  CappedRead result;
  result.status = status;
  result.why = std::move(why);
  return result;
}

// Closes the descriptor on every return path, early refusals included; the -1 of a failed open is
// skipped.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};
}  // namespace

// Picks the largest unit that divides the count exactly, so nothing is rounded: 2048 gives "2
// KiB", 1536 gives "1536 bytes".
std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kKiB = 1024, kMiB = 1024 * 1024;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

CappedRead ReadFileCapped(const std::string& path, std::size_t cap) {
  // Non-blocking open: a FIFO in the file's place must not stall the game until a writer comes.
  FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (file.fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Refuse(CappedRead::Status::Missing, "it is missing");
    return Refuse(CappedRead::Status::Failed, std::strerror(errno));
  }
  struct stat info {};
  // Asking the descriptor, not the path, ties the checks to the very file that is read, even if
  // the path is replaced meanwhile.
  if (::fstat(file.fd, &info) != 0) return Refuse(CappedRead::Status::Failed, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return Refuse(CappedRead::Status::NotRegular, "not a regular file");
  const std::string tooLarge = "larger than " + SizeText(cap);
  if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > cap)
    return Refuse(CappedRead::Status::TooLarge, tooLarge);
  const int flags = ::fcntl(file.fd, F_GETFL);
  if (flags >= 0) ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK);

  CappedRead result;
  result.bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  for (;;) {
    // A full buffer does not prove the end of the file. With a cap of 100 and a 100-byte file, it
    // grows to 101 and the next read returns 0; had a byte arrived, got would be 101 and the file
    // refused.
    if (got == result.bytes.size()) {
      if (got > cap) return Refuse(CappedRead::Status::TooLarge, tooLarge);
      // The file may have grown since it was measured: look for more, at most one past the cap.
      result.bytes.resize(std::min(cap + 1, got + 64 * 1024));
    }
    const ssize_t n = ::read(file.fd, result.bytes.data() + got, result.bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Refuse(CappedRead::Status::Failed, std::string("read error: ") + std::strerror(errno));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > cap) return Refuse(CappedRead::Status::TooLarge, tooLarge);
  // Drops the unused tail left by the last growth.
  result.bytes.resize(got);
  result.status = CappedRead::Status::Read;
  return result;
}

}  // namespace platform
