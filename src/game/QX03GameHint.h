#pragma once
// The hint: a bulb beside Restart. A press asks the rules' solver for the shortest way to the
// next skewer and says how many presses the plan takes ("3 步" / "3 moves"), or says that no
// skewer can be made before the customer leaves. Then it guides: the button of each next press
// of the plan pulses with the presses left on it, until the skewer is made, the player presses
// something else (the guide ends quietly, the hint is spent), or the board changes otherwise.
// While the tutorial shows a step the bulb hides: the tutorial is the guide there.
// Three free hints a game; a hint is used only when it shows a plan. When they are used up,
// the ad button laid over the bulb offers one more for each video watched.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "rules/Game.h"

namespace game {

class QX03GamePanel;

class QX03GameHint : public platform::Behaviour<QX03GameHint> {
 public:
  static constexpr int kFreeHints = rules::kFreeHints;

  // --- scene references
  platform::Ref<QX03GamePanel> board;
  platform::Ref<platform::SceneObject> nextBtn;
  platform::Ref<platform::Label> countTxt;      // hints left, on the bulb
  platform::Ref<platform::SceneObject> adObj;   // the ad button over the bulb, shown at 0
  platform::Ref<platform::SceneObject> tipObj;  // the plate that says the plan's length
  platform::Ref<platform::Label> tipTxt;
  platform::Ref<platform::SceneObject> bulbObj;     // the bulb button itself
  platform::Ref<platform::SceneObject> guideBadge;  // presses left, on the button to press
  platform::Ref<platform::Label> guideTxt;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  int hintsLeft = kFreeHints;       // as the game on show has them
  std::vector<rules::Press> guide;  // the presses of the plan still to come while the guide runs
  std::optional<platform::Tween> pulseTweener;
  std::optional<platform::Tween> tipTweener;

  // Shows the count of the game on show, and no plan.
  void SetHintsLeft(int value);
  // The bulb: only while the board takes presses, like Next.
  void OnHintBtnEvent();
  // A video watched for a hint: the hint is given at once.
  void OnAdWatched();
  // A step was taken: the plan shown is out of date.
  void StopShow();
  // A press was played: the guide moves on when it was the plan's next, and ends otherwise.
  void OnPressed(rules::Press press);
  // The board changed other than by the plan (a deal, a departure, an undo, a new game).
  void EndGuide();
  void onUpdate() override;

  // The shortest plan from the board as it stands, none when no skewer can be made in time.
  std::optional<rules::Plan> Plan() const;
  // The driver id of the button a press is made with: "Next" or "Arrow0" … "Arrow4".
  static std::string ButtonOf(rules::Press press);
  // "1 move", "3 moves" / "1 步", "3 步".
  static std::string MovesText(size_t presses);

 private:
  void ShowCount();
  void ShowTip(const std::string& text);
  void Pulse(platform::SceneObject* target, int loops);
  platform::SceneObject* ButtonFor(rules::Press press) const;
  void PointAtNext();
  bool TutorialOnView() const;
  platform::Ref<platform::SceneObject> pulsed_;
};

}  // namespace game
