#pragma once
// Replaces a file's content so that a crash leaves either the old or the new bytes:
// write a temporary file beside it (<file>.tmp<pid>), fsync, rename over the target, fsync the
// folder.
#include <functional>
#include <string>

namespace platform {

// False with `error` filled when any step failed; the old file is then untouched.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error);

// Removes the temporary files of `path` left by writers that were killed mid-save (their process
// is gone); a live writer's file is left alone. Returns how many were removed.
int RemoveStaleTempFiles(const std::string& path);

// Removes the file, durably, as the atomic write replaces one. True when it is gone (or was never
// there); false with `error` filled when it is still there.
bool RemoveFileDurably(const std::string& path, std::string* error);

// Runs after every successful atomic write and removal: where files only last once copied to a
// durable store (a web page's IndexedDB), the copy starts there, so a removed file stays removed.
void SetAfterFileChange(std::function<void()> hook);

}  // namespace platform
