#pragma once
// Replaces a file's content so that a crash leaves either the old or the new bytes:
// write a temporary file beside it (<file>.tmp<pid>), fsync, rename over the target, fsync the
// folder.
//
// Every writer of the game's files names its temporary file this way (TempPathFor), so one rule
// clears what killed writers left: a temporary file whose writer's process is gone.
#include <functional>
#include <optional>
#include <string>

namespace platform {

// False with `error` filled when any step failed, or when writes are refused this run (another
// copy of the game holds the data folder); the old file is then untouched.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error);

// Flushes the folder holding `path` to the disk, so a rename into it lasts a power cut.
void SyncFolderOf(const std::string& path);

// WriteFileAtomically with the failure logged: one line "<what> not saved: <reason>" at the first
// failure of this path, none for the failures after it until a write of the path succeeds again.
// Nothing is logged while writes are refused (that was said once, when they were refused).
bool SaveFile(const std::string& path, const std::string& bytes, const std::string& what);

// The shared log-once rule for a writer that does not go through SaveFile: logs `line` when it is
// the first failure of `path` since its last success. WriteSucceeded starts the count again.
void WriteFailed(const std::string& path, const std::string& line);
void WriteSucceeded(const std::string& path);

// The temporary file a writer in this process uses for `path`: <path>.tmp<pid>.
std::string TempPathFor(const std::string& path);

// Removes the temporary files of `path` left by writers that were killed mid-save (their process
// is gone); a live writer's file is left alone. Returns how many were removed.
int RemoveStaleTempFiles(const std::string& path);
// The same for every file of `folder` and of the folders directly in it (the data folder with its
// tables and replays): each <name>.tmp<pid> whose writer is gone. Returns how many were removed.
int RemoveStaleTempFilesIn(const std::string& folder);

// While set, every atomic write fails with this reason (another copy of the game is using the
// data folder); nullopt allows writes again.
void RefuseWrites(std::optional<std::string> reason);
std::optional<std::string> WritesRefused();

// Removes the file, durably, as the atomic write replaces one. True when it is gone (or was never
// there); false with `error` filled when it is still there.
bool RemoveFileDurably(const std::string& path, std::string* error);

// Runs after every successful atomic write and removal: where files only last once copied to a
// durable store (a web page's IndexedDB), the copy starts there, so a removed file stays removed.
void SetAfterFileChange(std::function<void()> hook);

}  // namespace platform
