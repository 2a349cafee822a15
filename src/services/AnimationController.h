#pragma once
// Plays one named clip of an object's legacy animation forwards or backwards and calls back once
// the clip's length has passed. Every play is a routine of its own on the controller's object.
#include <functional>
#include <string>

#include "platform/anim/Animation.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace services {

class AnimationController : public platform::Behaviour<AnimationController> {
 public:
  static constexpr const char* kObjectName = "AnimationController";

  // The controller, created with an object of its own on first use.
  static AnimationController* GetInstance();
  // Starts the play and returns at once; `callback` may be empty.
  static void Play(platform::Animation* animTarget, const std::string& animName, std::function<void()> callback,
                   bool isReverse);

  platform::Routine PPlay(platform::Ref<platform::Animation> animTarget, std::string animName, bool isReverse,
                          std::function<void()> callback);
};

}  // namespace services
