#pragma once
// The one file of a game in progress, "savedgame.bin" in the writable data folder. It is
// replaced atomically (temporary file, fsync, rename), so a game killed at any moment leaves the
// last completed step or the one before it, never a mix. A file that cannot be read back into a
// playable game is moved aside ("savedgame.bin.broken-…") with one log line.
#include <optional>
#include <string>

#include "game/QX03SavedGame.h"

namespace game::SavedGameFile {

// A saved game is a few kilobytes; a file past this is no saved game and is not read.
inline constexpr std::size_t kMaxBytes = 1024 * 1024;

std::string Path();
bool Exists();
// False, with a log line, when the file could not be written; the old one then stands.
bool Write(const rules::Game& game, const rules::Record* record);
struct Saved {
  rules::Game game;
  std::optional<rules::Record> record;  // none when the file kept none
};
// The saved game when there is one and it decodes to a game play can reach (rules::Invalid);
// a file that does not is moved aside with one line saying why. defaults fill what a file of
// the first version did not keep.
std::optional<Saved> Read(const SavedGameDefaults& defaults);
void Delete();

}  // namespace game::SavedGameFile
