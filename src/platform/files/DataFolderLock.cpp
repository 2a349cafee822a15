#include "platform/files/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstring>

#include "platform/Log.h"
#include "platform/prefs/AtomicFile.h"

namespace platform {
namespace {
struct HeldLock {
  int fd = -1;
  std::string folder;
};
HeldLock& Held() {
  static HeldLock held;
  return held;
}

#ifdef __EMSCRIPTEN__
// The page's answer: it asked navigator.locks for "skewers-saved-data" (ifAvailable) before the
// game started and holds the lock for as long as the tab is open.
FolderClaim PageLock(const std::string&, std::string* why) {
  // clang-format off
  const int state = EM_ASM_INT(return Module.skewersDataLock === 'held' ? 0 : Module.skewersDataLock === 'in-use' ? 1 : 2;);
  // clang-format on
  if (state == 0) return FolderClaim::Held;
  if (state == 1) {
    *why = "another tab of the game is using the saved data";
    return FolderClaim::InUse;
  }
  *why = "the browser has no Web Locks";
  return FolderClaim::Unknown;
}
#else
FolderClaim FileLock(const std::string& folder, std::string* why) {
  const std::string path = folder + "skewers.lock";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    // A folder that cannot be written: the preferences say so when they first save.
    why->clear();
    return FolderClaim::Unknown;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      *why = "another copy of the game is using the data folder " + folder;
      return FolderClaim::InUse;
    }
    *why = "cannot lock " + path + ": " + std::strerror(error);
    return FolderClaim::Unknown;
  }
  Held() = {fd, folder};
  return FolderClaim::Held;
}
#endif
}  // namespace

void ReleaseDataFolder() {
  if (Held().fd >= 0) ::close(Held().fd);  // closing the last descriptor lets go of the lock
  Held() = {};
}

FolderClaim ClaimDataFolder(const std::string& folder, std::string* why) {
#ifdef __EMSCRIPTEN__
  return PageLock(folder, why);
#else
  if (Held().fd >= 0 && Held().folder == folder) return FolderClaim::Held;
  ReleaseDataFolder();
  return FileLock(folder, why);
#endif
}

void StartUsingDataFolder(const std::string& folder) {
  std::string why;
  switch (ClaimDataFolder(folder, &why)) {
    case FolderClaim::Held:
      RefuseWrites(std::nullopt);
      RemoveStaleTempFilesIn(folder);
      return;
    case FolderClaim::InUse:
      Log::Error(why + "; this copy plays without saving");
      RefuseWrites(why);
      return;
    case FolderClaim::Unknown:
      // Nothing shows another copy: saving goes on as without a lock. A temporary file is only
      // ever removed once its writer is gone, so clearing them is safe either way.
      if (!why.empty()) Log::Info("data folder not locked (" + why + ")");
      RefuseWrites(std::nullopt);
      RemoveStaleTempFilesIn(folder);
      return;
  }
}

}  // namespace platform
