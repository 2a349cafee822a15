#pragma once
// A game is where it began and the player's moves: replaying them through the rules gives the
// game again, press for press, random draws included.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/Game.h"
#include "rules/Undo.h"

namespace game::rules {

struct Move {
  enum class Kind {
    Press,       // Next (lane -1) or the arrow under a lane
    ReadNotice,  // OK on the failed-deal notice
    Hint,        // the bulb
    VideoHint,   // a video watched for one more hint
    Undo,        // the last press taken back
    VideoUndo,   // a video watched for one more undo
  };
  Kind kind = Kind::Press;
  int lane = Press::kNext;
  bool operator==(const Move&) const = default;
};

struct Record {
  // The start: the difficulty, the stored best and open index, and the generator before the
  // first deal (NewGame rebuilds the game from them).
  int diff = 1;
  std::int32_t bestBefore = 0;
  std::int32_t unlockIndex = 0;
  Generator start;
  bool chinese = false;       // the remarks were drawn from the Chinese table (its sizes differ)
  std::int32_t dailyDay = 0;  // the day of today's deal it was, 0 for another game
  std::vector<Move> moves;
  bool operator==(const Record&) const = default;
};

Game StartOf(const Record& record);
// One move on a game with its history of presses; false when the game does not take it (that
// move cannot have been made).
bool ApplyMove(Game& game, History& history, const Move& move, const Remarks& remarks);
// The game at the end of the record, or none with why.
std::optional<Game> Replay(const Record& record, const Remarks& remarks, std::string* why);

}  // namespace game::rules
