/*
 * Plays named clips on the component's object by moving a state's time each frame and sampling its
 * clip there. Play marks one state as playing and rewinds the others, onUpdate finds that state,
 * and Advance moves it and ends it at either edge of the clip. States live in a vector, so adding
 * a clip can invalidate pointers got earlier from operator[].
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {

void Animation::AddClip(AnimationClipPtr clip, const std::string& name) {
  if (!clip) {
    Log::Error("Animation: cannot add an absent clip");
    return;
  }
  const std::string stateName = name.empty() ? clip->name() : name;
  // Replacing a clip keeps the state's time, speed and playing flag.
  if (auto* existing = (*this)[stateName]) {
    existing->clip = std::move(clip);
    return;
  }
  states_.push_back({stateName, std::move(clip)});
  if (defaultClip.empty()) defaultClip = stateName;
}

AnimationState* Animation::operator[](const std::string& name) {
  auto it = std::find_if(states_.begin(), states_.end(), [&](const AnimationState& s) { return s.name == name; });
  return it == states_.end() ? nullptr : &*it;
}

bool Animation::Play(const std::string& name) {
  AnimationState* state = (*this)[name];
  if (!state) {
    Log::Error("Animation: no clip named '" + name + "'" + (gameObject() ? " on " + gameObject()->name() : ""));
    return false;
  }
  // The chosen state is not rewound, so a time set beforehand is where it starts, and playing it
  // again while it runs does not restart it.
  for (auto& other : states_)
    if (&other != state && other.playing) other.playing = false, other.time = 0;
  state->playing = true;
  // The pose of the starting time shows from the frame of the call.
  if (gameObject()) state->clip->Sample(*gameObject(), state->time);
  return true;
}

// Leaves the object in its current pose and does not call onClipEnd.
void Animation::Stop() {
  for (auto& state : states_) state.playing = false, state.time = 0;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.playing; });
}

bool Animation::IsPlaying(const std::string& name) const {
  return std::any_of(states_.begin(), states_.end(),
                     [&](const AnimationState& s) { return s.playing && s.name == name; });
}

void Animation::onStart() {
  if (playAutomatically && !defaultClip.empty()) Play();
}

void Animation::onUpdate() {
  for (auto& state : states_)
    if (state.playing) {
      Advance(state, Time::deltaTime());
      if (state.playing) World::Get().RequestFrameWithin(0);  // the clip moves on every frame
      return;                                                 // one state plays at a time
    }
}

// With length 0.5, time 0.48 and a step of 0.04 at speed 1, time becomes 0.52: the pose is sampled
// at 0.5 and the state stops. Backwards play needs its time set first, for example to length();
// from 0 it ends on the first step.
void Animation::Advance(AnimationState& state, float dt) {
  SceneObject* object = gameObject();
  if (!object) return;
  state.time += dt * state.speed;
  const float length = state.length();
  const bool ended = state.speed >= 0 ? state.time >= length : state.time <= 0;
  if (!ended) {
    state.clip->Sample(*object, state.time);
    return;
  }
  state.clip->Sample(*object, state.speed >= 0 ? length : 0.0f);
  // Stopped and rewound before the callback, so a handler may play the same clip again and that
  // play holds.
  state.playing = false;
  state.time = 0;
  if (onClipEnd) onClipEnd(state.name);
}

}  // namespace platform
