#pragma once
// The hint: a bulb beside Restart. A press asks the rules' solver for the shortest way to the
// next skewer, pulses the button of the plan's first press and says how many presses the plan
// takes ("3 步" / "3 moves"), or says that no skewer can be made before the customer leaves.
// Three free hints a game; a hint is used only when it shows a plan. When they are used up,
// the ad button laid over the bulb offers one more for each video watched.
#include <optional>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "rules/Solver.h"

namespace game {

class QX03GamePanel;

class QX03GameHint : public platform::Behaviour<QX03GameHint> {
 public:
  static constexpr int kFreeHints = 3;

  // --- scene references
  platform::Ref<QX03GamePanel> board;
  platform::Ref<platform::SceneObject> nextBtn;
  platform::Ref<platform::Label> countTxt;      // hints left, on the bulb
  platform::Ref<platform::SceneObject> adObj;   // the ad button over the bulb, shown at 0
  platform::Ref<platform::SceneObject> tipObj;  // the plate that says the plan's length
  platform::Ref<platform::Label> tipTxt;

  int hintsLeft = kFreeHints;
  std::optional<platform::Tween> pulseTweener;
  std::optional<platform::Tween> tipTweener;

  // A new game: three free hints, nothing shown.
  void OnNewGame() { SetHintsLeft(kFreeHints); }
  // A resumed game keeps the hints it had.
  void SetHintsLeft(int value);
  // The bulb: only while the board takes presses, like Next.
  void OnHintBtnEvent();
  // A video watched for a hint: the hint is given at once.
  void OnAdWatched();
  // A step was taken: the plan shown is out of date.
  void StopShow();

  // The shortest plan from the board as it stands, none when no skewer can be made in time.
  std::optional<rules::Plan> Plan() const;
  // The driver id of the button a press is made with: "Next" or "Arrow0" … "Arrow4".
  static std::string ButtonOf(rules::Press press);
  // "1 move", "3 moves" / "1 步", "3 步".
  static std::string MovesText(size_t presses);

 private:
  void ShowCount();
  void ShowTip(const std::string& text);
  void Pulse(platform::SceneObject* target);
  platform::Ref<platform::SceneObject> pulsed_;
};

}  // namespace game
