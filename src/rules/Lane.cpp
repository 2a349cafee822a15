/*
 * Runs a piece's countdown and jumps, looking its numbers up by kind instead of storing them.
 */
#include "rules/Lane.h"

#include "rules/Kinds.h"

namespace game::rules {

int Lane::steps() const { return InfoOfKind(kind).steps; }
int Lane::score() const { return InfoOfKind(kind).score; }

Lane MakeLane(int kind, int row) {
  Lane lane{kind, row, 0};
  lane.countdown = lane.steps();
  return lane;
}

bool StepLane(Lane& lane) {
  --lane.countdown;
  if (lane.countdown > 0) return false;
  // Kind 1 on row 0 counts 2, 1, then lands on row 2 with 2 again.
  lane.row += lane.steps();
  lane.countdown = lane.steps();
  return true;
}

void NudgeLane(Lane& lane) { ++lane.row; }

}  // namespace game::rules
