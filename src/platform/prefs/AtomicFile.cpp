#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {
std::function<void()>& AfterChange() {
  static std::function<void()> hook;
  return hook;
}

void SyncFolderOf(const std::string& path) {
  const std::string dir = std::filesystem::path(path).parent_path().string();
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  if (AfterChange()) AfterChange()();
}
}  // namespace

void SetAfterFileChange(std::function<void()> hook) { AfterChange() = std::move(hook); }

namespace {
// A writer's temporary file is the target's name + ".tmp" + the writer's process id.
constexpr const char* kTempSuffix = ".tmp";
std::string TempPrefix(const std::string& path) {
  return std::filesystem::path(path).filename().string() + kTempSuffix;
}
}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
  };
  const std::string temp = path + kTempSuffix + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create " + temp);
  size_t written = 0;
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
  if (::fsync(fd) != 0) {
    ::close(fd);
    ::unlink(temp.c_str());
    return fail("cannot flush " + temp);
  }
  ::close(fd);
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return fail("cannot replace " + path);
  }
  SyncFolderOf(path);
  return true;
}

bool RemoveFileDurably(const std::string& path, std::string* error) {
  if (::unlink(path.c_str()) != 0) {
    if (errno == ENOENT) return true;
    if (error) *error = "cannot remove " + path + ": " + std::strerror(errno);
    return false;
  }
  SyncFolderOf(path);
  return true;
}

int RemoveStaleTempFiles(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const std::string prefix = TempPrefix(path);
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(target.parent_path().empty() ? "." : target.parent_path(), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t writer = static_cast<pid_t>(std::stol(digits));
    const bool alive = writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH;
    std::error_code removeError;
    if (!alive && fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

}  // namespace platform
