#pragma once
// The tutorial's place: which of its two lessons and which step of it is on view. The first
// lesson (Next, the jump, the shadow, the line) advances with every press; at its end the second
// lesson (the arrows) waits for the tutorial's second deal, which advances it to its first step.
namespace game::rules {

inline constexpr int kFirstLessonSteps = 4;
inline constexpr int kSecondLessonSteps = 2;

struct Tutorial {
  bool shown = false;  // on view (Easy games; hidden once the board is left)
  int index = 0;       // 0 the first lesson, 1 the second
  int step = 0;        // the step on view; -1 while the second lesson waits; past the end: done
  bool operator==(const Tutorial&) const = default;
};

// The steps of each lesson: the game's, or a tutorial panel's own lists.
struct Lessons {
  int first = kFirstLessonSteps;
  int second = kSecondLessonSteps;
  int StepsOf(int index) const { return index == 0 ? first : second; }
};
// One advance (a press, or the second deal); false when the tutorial was already at its end
// (or not shown), so nothing changes.
bool Advance(Tutorial& tutorial, const Lessons& lessons = {});
// Whether a tutorial place can occur.
bool IsValid(const Tutorial& tutorial);

}  // namespace game::rules
