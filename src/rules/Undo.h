#pragma once
// Taking back a press: the game returns to where it stood before it (board, patience, score,
// customers, the generator), but a made skewer, a customer's departure, a failed or new deal
// cannot be taken back, nor anything before them. The undos and hints spent stay spent.
#include <vector>

#include "rules/Game.h"

namespace game::rules {

// Whether a turn can be taken back.
bool CanTakeBack(const Turn& turn);

struct History {
  std::vector<Game> before;  // the game before each press since the last that cannot be taken back

  // A press was made on `previous` and played as `turn`.
  void Played(const Game& previous, const Turn& turn);
  void Clear() { before.clear(); }
  bool CanUndo(const Game& now) const;
  // Takes back the last press; false (nothing changes) when it cannot.
  bool Undo(Game& now);
};

}  // namespace game::rules
