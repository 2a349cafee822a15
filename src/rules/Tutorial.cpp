#include "rules/Tutorial.h"

namespace game::rules {

// Moves the lesson place on by one press or deal.
bool Advance(Tutorial& tutorial, const Lessons& lessons) {
  if (!tutorial.shown || tutorial.step >= lessons.StepsOf(tutorial.index)) return false;
  ++tutorial.step;
  // With the default four steps, the fourth advance reaches 4 and becomes lesson 1 at -1; the
  // second lesson simply rests at 2.
  if (tutorial.step >= lessons.StepsOf(tutorial.index) && tutorial.index == 0) {
    tutorial.step = -1;
    tutorial.index = 1;
  }
  return true;
}

bool IsValid(const Tutorial& t) {
  if (t.index != 0 && t.index != 1) return false;
  const int lowest = t.index == 1 ? -1 : 0;
  return t.step >= lowest && t.step <= Lessons{}.StepsOf(t.index);
}

}  // namespace game::rules
