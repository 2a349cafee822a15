#pragma once
// Replaces a file's content so that a crash leaves either the old or the new bytes:
// write a temporary file beside it (<file>.tmp<pid>), fsync, rename over the target, fsync the
// folder.
#include <functional>
#include <string>

namespace platform {

// False with `error` filled when any step failed; the old file is then untouched.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error);

// Flushes the folder holding `path` to the disk, so a rename into it lasts a power cut.
void SyncFolderOf(const std::string& path);

// Removes the temporary files of `path` left by writers that were killed mid-save (their process
// is gone); a live writer's file is left alone. Returns how many were removed.
int RemoveStaleTempFiles(const std::string& path);

// Runs after every successful atomic write: where files only last once copied to a durable
// store (a web page's IndexedDB), the copy starts there.
void SetAfterAtomicWrite(std::function<void()> hook);

}  // namespace platform
