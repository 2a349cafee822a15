/*
 * Rebuilds a game by passing each recorded move to the rules, with a History kept beside the game
 * so that undo moves find the earlier states. A refused move changes nothing and ends the replay.
 */
#include "rules/Replay.h"

namespace game::rules {

Game StartOf(const Record& r) {
  Game game = NewGame(r.diff, r.bestBefore, r.unlockIndex, r.start);
  // NewGame is not given the day, so it is set on the finished game.
  game.dailyDay = r.dailyDay;
  return game;
}

bool ApplyMove(Game& game, History& history, const Move& move, const Remarks& remarks) {
  switch (move.kind) {
    case Move::Kind::Press: {
      // With three lanes, -1 (Next) to 2 pass.
      if (move.lane < Press::kNext || move.lane >= game.lineNum) return false;
      Turn turn = Play(game, Press{move.lane}, remarks);
      if (!turn.accepted) return false;
      // The history needs the game as it stood before the press, so this comes before the
      // overwrite.
      history.Played(game, turn);
      game = turn.result();
      return true;
    }
    case Move::Kind::ReadNotice: {
      Turn turn = DealAfterFailure(game);
      if (!turn.accepted) return false;
      // Presses made before the new deal can no longer be undone.
      history.Clear();
      game = turn.result();
      return true;
    }
    case Move::Kind::Undo: return history.Undo(game);
    case Move::Kind::VideoUndo:
      // A video adds one undo only below the cap and while the game runs.
      if (game.over || game.undosLeft >= kMaxUndos) return false;
      ++game.undosLeft;
      return true;
    case Move::Kind::Hint:
      if (game.over || game.hintsLeft <= 0) return false;
      AskHint(game);
      return true;
    case Move::Kind::VideoHint:
      if (game.over || game.hintsLeft >= kMaxHints) return false;
      ++game.hintsLeft;
      return true;
  }
  return false;
}

// `why` is written on every failure without a null check, so callers must pass a string.
std::optional<Game> Replay(const Record& record, const Remarks& remarks, std::string* why) {
  if (!IsDifficulty(record.diff)) {
    *why = "no such difficulty";
    return std::nullopt;
  }
  if (!IsReachable(record.start)) {
    *why = "a random state no seed reaches";
    return std::nullopt;
  }
  Game game = StartOf(record);
  History history;
  for (size_t i = 0; i < record.moves.size(); ++i) {
    if (!ApplyMove(game, history, record.moves[i], remarks)) {
      *why = "move " + std::to_string(i + 1) + " cannot be made there";
      return std::nullopt;
    }
  }
  return game;
}

}  // namespace game::rules
