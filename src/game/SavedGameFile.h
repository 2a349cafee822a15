#pragma once
// The one file of a game in progress, "savedgame.bin" in the writable data folder. It is
// replaced atomically (temporary file, fsync, rename), so a game killed at any moment leaves the
// last completed step or the one before it, never a mix. A file that cannot be read back into a
// playable game is moved aside ("savedgame.bin.broken-…") with one log line.
#include <optional>
#include <string>

#include "game/QX03SavedGame.h"

namespace game::SavedGameFile {

std::string Path();
bool Exists();
// False, with a log line, when the file could not be written; the old one then stands.
bool Write(const QX03SavedGame& game);
// The saved game when there is one and it is playable with `slots` customer slots; a file that
// is not is moved aside.
std::optional<QX03SavedGame> Read(size_t slots);
void Delete();

// Whether the values make a game the board can show: counts, kinds, rows and countdowns in
// their ranges, one customer group per slot, a generator state.
bool IsPlayable(const QX03SavedGame& game, size_t slots);

}  // namespace game::SavedGameFile
