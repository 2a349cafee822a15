#pragma once
// A write stream on one file that always starts empty: opening truncates the file to length 0,
// so a caller that rewrites a file never sees old bytes after its own. Closing (Dispose or the
// destructor) flushes first. Only FileManage::OpenFileStream creates these, in append mode.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/io/Bytes.h"

namespace engine {

class GFileStream {
 public:
  enum class FileMode { Append };

  // Opens (creating if needed) and empties the file. Throws std::system_error on failure.
  GFileStream(const std::string& path, FileMode mode);
  // Flushes and closes; a failure here can only be logged ("IO error ." and the message).
  ~GFileStream();
  GFileStream(const GFileStream&) = delete;
  GFileStream& operator=(const GFileStream&) = delete;

  // Each throws std::system_error when the file refuses the bytes; the stream stays usable
  // for the caller's clean-up but Failed() then reports true.
  void Write(const uint8_t* data, size_t size);
  void Write(const Bytes& bytes) { Write(bytes.data(), bytes.size()); }
  void Flush();
  // Flush and ask the system to put the bytes on the storage device (for atomic replaces).
  void SyncToDisk();
  // Flush and close; later writes fail. Throws std::system_error if flushing or closing fails.
  void Dispose();

  // Bytes written since opening (the stream starts at 0 on an emptied file).
  int64_t Position() const { return position_; }
  bool Failed() const { return failed_; }
  const std::string& Path() const { return path_; }

 private:
  [[noreturn]] void Fail(const char* what, int errorNumber);

  std::string path_;
  std::FILE* file_ = nullptr;
  int64_t position_ = 0;
  bool failed_ = false;
};

}  // namespace engine
