/*
 * Keeps whole copies of earlier games, newest last, and restores the newest on undo. A turn that
 * cannot be taken back empties the list, so no undo can cross it.
 */
#include "rules/Undo.h"

#include <algorithm>

namespace game::rules {

bool CanTakeBack(const Turn& turn) {
  using Kind = Event::Kind;
  for (const Stage& stage : turn.stages)
    for (const Event& e : stage.events)
      if (e.kind == Kind::Skewer || e.kind == Kind::Departure || e.kind == Kind::Served || e.kind == Kind::FailedDeal ||
          e.kind == Kind::NewDeal || e.kind == Kind::GameOver)
        return false;
  return turn.accepted;
}

void History::Played(const Game& previous, const Turn& turn) {
  if (!CanTakeBack(turn)) {
    before.clear();
    return;
  }
  // Far more than a player takes back in a row, and a bound on what a game keeps.
  constexpr std::size_t kKept = 64;
  // At 64 copies the oldest goes first, so the latest 64 presses stay undoable.
  if (before.size() == kKept) before.erase(before.begin());
  before.push_back(previous);
}

bool History::CanUndo(const Game& now) const { return !before.empty() && now.undosLeft > 0 && !now.over; }

bool History::Undo(Game& now) {
  if (!CanUndo(now)) return false;
  Game back = before.back();
  before.pop_back();
  // The copy holds older counts; with 3 undos left now, the restored game gets 2.
  back.undosLeft = now.undosLeft - 1;
  back.hintsLeft = now.hintsLeft;
  now = back;
  return true;
}

}  // namespace game::rules
