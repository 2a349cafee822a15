/*
 * Runs a named clip and calls back after waiting for its length. Play hands a PPlay routine to the
 * scheduler under the controller, which is created on demand and found again through one static
 * reference.
 */
#include "services/AnimationController.h"

#include "platform/Log.h"
#include "platform/core/World.h"

namespace services {
namespace {
platform::Ref<AnimationController>& TheInstance() {
  static platform::Ref<AnimationController> instance;
  return instance;
}
}  // namespace

AnimationController* AnimationController::GetInstance() {
  if (auto* controller = TheInstance().get()) return controller;
  auto* controller = platform::World::Get().CreateObject(kObjectName)->AddComponent<AnimationController>();
  TheInstance() = platform::Ref<AnimationController>(controller);
  return controller;
}

void AnimationController::Play(platform::Animation* animTarget, const std::string& animName,
                               std::function<void()> callback, bool isReverse) {
  auto* controller = GetInstance();
  platform::World::Get().scheduler().Start(controller, controller->PPlay(platform::Ref<platform::Animation>(animTarget),
                                                                         animName, isReverse, std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call to Play; references
// would dangle after the wait.
platform::Routine AnimationController::PPlay(platform::Ref<platform::Animation> animTarget, std::string animName,
                                             bool isReverse, std::function<void()> callback) {
  platform::Animation* target = animTarget.get();
  platform::AnimationState* state = target ? (*target)[animName] : nullptr;
  // Without a target or a state of that name the routine ends here, and the callback is not
  // called.
  if (!state) {
    platform::Log::Error("AnimationController: no animation state named '" + animName + "' to play");
    co_return;
  }
  state->speed = isReverse ? -1.0f : 1.0f;
  // A reverse play starts at the end: a clip of length 2 begins at time 2 and runs at speed -1
  // down to 0.
  state->time = isReverse ? state->length() : 0.0f;
  const float length = state->length();
  target->Play(animName);
  // The wait follows the clip's length and not the animation's state, so stopping the clip early
  // does not bring the callback forward.
  co_await platform::WaitSeconds{length};
  if (callback) callback();
}

}  // namespace services
