#pragma once
// One copy of the game at a time writes the data folder. The first copy to start holds an
// advisory lock on "skewers.lock" in the folder for as long as it runs; a second copy started on
// the same folder plays without saving (every atomic write is refused, the player is told once),
// so neither copy ever writes over what the other saved. The lock goes with the process, killed
// or not, so a crashed game never keeps the next one from saving.
//
// In a web page, where tabs share no file locks, the page takes a Web Lock before the game
// starts and leaves its answer in Module.skewersDataLock: "held", "in-use", or absent (no Web
// Locks in this browser: writes go on).
#include <string>

namespace platform {

enum class FolderClaim {
  Held,     // this copy writes the folder
  InUse,    // another copy holds it: this one must not write
  Unknown,  // no lock could be taken (no such folder, no locks on this file system): writes go on
};

// Takes the lock on `folder` (a folder path ending in "/"), letting go of one held on another
// folder first. `why` says what went wrong for InUse and Unknown.
FolderClaim ClaimDataFolder(const std::string& folder, std::string* why);
// Lets go of the folder this copy holds (tests; the system does it when the process ends).
void ReleaseDataFolder();

// At start, for the writable data folder: claims it; when another copy holds it, refuses every
// write with one log line; when this copy holds it, removes the temporary files that killed
// writers left in it. Claiming again (another --data-dir) starts over.
void StartUsingDataFolder(const std::string& folder);

}  // namespace platform
