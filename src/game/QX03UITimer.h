#pragma once
// Calls StepEvent every `step` seconds of fixed time steps, with pause and restart. At most one
// call per fixed step; the remainder carries over so calls stay on the interval grid.
#include <functional>

#include "platform/core/SceneObject.h"

namespace game {

class QX03UITimer : public platform::Behaviour<QX03UITimer> {
 public:
  float step = 1;
  std::function<void()> StepEvent;
  float sartNum = 0;
  bool isPause = false;

  void Pause() { isPause = true; }
  void Play() { isPause = false; }
  void RePlay() {
    isPause = false;
    sartNum = 0;
  }

  void onFixedUpdate() override;
};

}  // namespace game
