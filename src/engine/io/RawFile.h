#pragma once
// Plain whole-file operations that throw std::system_error (message: what failed, the path and
// the system's reason). FileManage decides per operation whether to log or pass them on.
#include <string>

#include "engine/io/Bytes.h"

namespace engine::rawfile {

// Creates the folder that would hold the file; nothing when the path has no folder part.
void CreateContainingDirectory(const std::string& filePath);
Bytes ReadAll(const std::string& path);
// Writes the bytes, replacing the file (append false) or after its end (append true).
void Write(const std::string& path, const Bytes& bytes, bool append);
// Appends byte by byte through the stream buffer, then flushes and closes.
void AppendEachByte(const std::string& path, const Bytes& bytes);

}  // namespace engine::rawfile
