#pragma once
// One lane of the board: the kind of its piece, the row it stands on and its countdown.
namespace game::rules {

struct Lane {
  int kind = 1;
  int row = 0;
  int countdown = 0;

  int steps() const;  // countdown start and jump, in rows
  int score() const;  // base score
  bool operator==(const Lane&) const = default;
};

// A fresh piece of kind on row: its countdown starts full.
Lane MakeLane(int kind, int row);
// One step: the countdown goes down by one; at 0 the piece jumps up its kind's rows and starts
// counting again. True when it jumped.
bool StepLane(Lane& lane);
// The arrow nudge: one row up, the countdown unchanged (the step that follows counts it down).
void NudgeLane(Lane& lane);

}  // namespace game::rules
