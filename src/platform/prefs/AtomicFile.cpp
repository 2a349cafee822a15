/*
 * Replaces and removes files so that the change lasts, and clears temporary files whose writers
 * have ended. A write fills a temporary file beside the target, flushes it, renames it into place
 * and syncs the folder, which also runs the registered hook. Process-wide state holds that hook,
 * the reason writes are refused, if there is one, and the paths whose failure is already logged.
 * SaveFile ties these together: it attempts the write, then updates the failure set.
 */
#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/Log.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

// Built on first use, so setting the hook does not depend on the initialization order of globals.
// It is empty until set, and SyncFolderOf tests for that before calling it.
std::function<void()>& AfterChange() {
  static std::function<void()> hook;
  return hook;
}

std::optional<std::string>& Refusal() {
  static std::optional<std::string> reason;
  return reason;
}

// Paths whose last write failed and was logged.
std::set<std::string>& Failing() {
  static std::set<std::string> paths;
  return paths;
}

// A writer's temporary file is the target's name + ".tmp" + the writer's process id.
constexpr const char* kTempSuffix = ".tmp";

// The writer's process id when `name` is <target>.tmp<pid> (for `target`, or for any target
// when it is empty).
std::optional<pid_t> TempWriter(const std::string& name, const std::string& target) {
  // The last marker counts, since the target's own name may contain ".tmp". For
  // "prefs.json.tmp4321" mark is 10: the first 10 characters must equal the target and "4321" is
  // the process id.
  const size_t mark = name.rfind(kTempSuffix);
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  if (!target.empty() && name.compare(0, mark, target) != 0) return std::nullopt;
  const std::string digits = name.substr(mark + std::strlen(kTempSuffix));
  // At most nine digits keeps the number within a 32-bit id, so the conversion below can neither
  // overflow nor throw.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return static_cast<pid_t>(std::stol(digits));
}

// Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH means gone:
// EPERM, for instance, comes from a live process of another user, whose file must stay.
bool WriterGone(pid_t writer) { return writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH; }

// Removes the stale temporary files in `folder` (of `target` alone when it is not empty).
int SweepFolder(const fs::path& folder, const std::string& target) {
  std::error_code ec;
  int removed = 0;
  // The error_code overloads keep a missing or unreadable folder from throwing; the loop just ends
  // with the count so far.
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
    const auto writer = TempWriter(it->path().filename().string(), target);
    std::error_code typeError, removeError;
    if (writer && WriterGone(*writer) && it->is_regular_file(typeError) && fs::remove(it->path(), removeError))
      ++removed;
  }
  return removed;
}
}  // namespace

void SetAfterFileChange(std::function<void()> hook) { AfterChange() = std::move(hook); }

void RefuseWrites(std::optional<std::string> reason) { Refusal() = std::move(reason); }
std::optional<std::string> WritesRefused() { return Refusal(); }

std::string TempPathFor(const std::string& path) { return path + kTempSuffix + std::to_string(::getpid()); }

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
  // Tested before the temporary file is created, so a refused write leaves nothing in the folder.
  if (Refusal()) {
    if (error) *error = *Refusal();
    return false;
  }
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
  };
  const std::string temp = TempPathFor(path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create " + temp);
  size_t written = 0;
  // One call may take only part of the data: if 4 of 10 bytes are accepted, the next pass offers
  // the remaining 6. An interrupted call is simply repeated.
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      ::unlink(temp.c_str());
      return fail("cannot write " + temp);
    }
    written += static_cast<size_t>(n);
  }
  // The bytes must be on disk before the rename; otherwise a power cut could leave the new name
  // pointing at incomplete content.
  if (::fsync(fd) != 0) {
    ::close(fd);
    ::unlink(temp.c_str());
    return fail("cannot flush " + temp);
  }
  ::close(fd);
  // The temporary file sits in the target's folder, hence normally on the same file system, which
  // rename needs to swap the name in one step.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return fail("cannot replace " + path);
  }
  SyncFolderOf(path);
  return true;
}

void SyncFolderOf(const std::string& path) {
  const std::string dir = fs::path(path).parent_path().string();
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  // Where files only last once copied to a durable store (a web page's IndexedDB), the copy
  // starts here: after every write and removal the folder has taken.
  if (AfterChange()) AfterChange()();
}

bool RemoveFileDurably(const std::string& path, std::string* error) {
  if (::unlink(path.c_str()) != 0) {
    // A file already absent counts as removed, and with nothing changed neither the folder sync
    // nor the hook runs.
    if (errno == ENOENT) return true;
    if (error) *error = "cannot remove " + path + ": " + std::strerror(errno);
    return false;
  }
  SyncFolderOf(path);
  return true;
}

void WriteFailed(const std::string& path, const std::string& line) {
  // The insert reports true only for a path not yet in the set, so repeated failures stay quiet
  // until WriteSucceeded erases it.
  if (Failing().insert(path).second) Log::Error(line);
}

void WriteSucceeded(const std::string& path) { Failing().erase(path); }

bool SaveFile(const std::string& path, const std::string& bytes, const std::string& what) {
  std::string error;
  if (WriteFileAtomically(path, bytes, &error)) {
    WriteSucceeded(path);
    return true;
  }
  // A refused write stays out of the failure set, so a real failure after the refusal is lifted
  // still gets its log line.
  if (!Refusal()) WriteFailed(path, what + " not saved: " + error);
  return false;
}

int RemoveStaleTempFiles(const std::string& path) {
  const fs::path target(path);
  return SweepFolder(target.parent_path(), target.filename().string());
}

int RemoveStaleTempFilesIn(const std::string& folder) {
  int removed = SweepFolder(folder, "");
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    // Goes one level down only, and skips symbolic links so the sweep does not follow them into
    // folders elsewhere.
    if (it->is_directory(typeError) && !it->is_symlink(typeError)) removed += SweepFolder(it->path(), "");
  }
  return removed;
}

}  // namespace platform
