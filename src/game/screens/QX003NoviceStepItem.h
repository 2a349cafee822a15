#pragma once
// One hint of the tutorial. A timed step moves the tutorial on by itself once its wait is over;
// the wait is a scale tween to 1 on the step's own object, so a step at rest does not move.
// Hiding a step does not stop its wait; showing it again starts the wait over.
#include <optional>

#include "game/screens/QX03UIBase.h"
#include "platform/tween/Tween.h"

namespace screens {

class QX003NoviceStepItem : public Panel<QX003NoviceStepItem> {
 public:
  bool isAutoStep = false;
  float waitTime = 0;  // seconds, for a timed step
  std::optional<platform::Tween> twr;

  // Activates the step and starts its wait.
  void OnShow() override;
  // Deactivates the step; a running wait goes on.
  void OnHide() override;
  void OnAutoNextStep();
  void OnAutoStepCmp();
  // Drops a running wait without its effect (a new tutorial begins).
  void StopWait();
};

}  // namespace screens
