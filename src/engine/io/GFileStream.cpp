/*
 * Writes go through the C library's buffer to one file handle, and a null handle marks the stream
 * as closed. Once closed, Write throws, while Flush, SyncToDisk and a second Dispose do nothing.
 * Errors go through Fail, which sets the failed flag before it throws.
 */
#include "engine/io/GFileStream.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/Log.h"

namespace engine {

GFileStream::GFileStream(const std::string& path, FileMode) : path_(path) {
  file_ = std::fopen(path.c_str(), "ab");
  if (!file_) Fail("cannot open", errno);
  // Append mode keeps the old content, so emptying is a separate step. The destructor does not run
  // when a constructor throws, hence the fclose here, with errno saved first because fclose may
  // change it.
  if (ftruncate(fileno(file_), 0) != 0) {
    const int err = errno;
    std::fclose(file_);
    file_ = nullptr;
    Fail("cannot empty", err);
  }
}

GFileStream::~GFileStream() {
  try {
    Dispose();
  } catch (const std::exception& e) {
    platform::Log::Info(std::string("IO error .") + e.what());
  }
}

void GFileStream::Fail(const char* what, int errorNumber) {
  failed_ = true;
  throw std::system_error(errorNumber, std::generic_category(), std::string(what) + " " + path_);
}

void GFileStream::Write(const uint8_t* data, size_t size) {
  if (!file_) Fail("cannot write to closed", EBADF);
  if (size == 0) return;
  if (std::fwrite(data, 1, size, file_) != size) Fail("cannot write", errno);
  position_ += static_cast<int64_t>(size);
}

void GFileStream::Flush() {
  if (!file_) return;
  if (std::fflush(file_) != 0) Fail("cannot flush", errno);
}

void GFileStream::SyncToDisk() {
  // fsync covers what the system already has, so the C buffer must be handed over first.
  Flush();
  if (file_ && fsync(fileno(file_)) != 0) Fail("cannot sync", errno);
}

void GFileStream::Dispose() {
  if (!file_) return;
  const bool flushed = std::fflush(file_) == 0;
  const int flushError = errno;
  const bool closed = std::fclose(file_) == 0;
  const int closeError = errno;
  // Cleared before either throw: fclose ends the handle even when it fails, and the destructor
  // must not close it again.
  file_ = nullptr;
  if (!flushed) Fail("cannot flush", flushError);
  if (!closed) Fail("cannot close", closeError);
}

}  // namespace engine
