#include "rules/Tutorial.h"

namespace game::rules {

int StepsOf(int index) { return index == 0 ? kFirstLessonSteps : kSecondLessonSteps; }

bool Advance(Tutorial& tutorial) {
  if (!tutorial.shown || tutorial.step >= StepsOf(tutorial.index)) return false;
  ++tutorial.step;
  if (tutorial.step >= StepsOf(tutorial.index) && tutorial.index == 0) {
    tutorial.step = -1;
    tutorial.index = 1;
  }
  return true;
}

bool IsValid(const Tutorial& t) {
  if (t.index != 0 && t.index != 1) return false;
  const int lowest = t.index == 1 ? -1 : 0;
  return t.step >= lowest && t.step <= StepsOf(t.index);
}

}  // namespace game::rules
