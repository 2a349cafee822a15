#pragma once
// The legacy animation component: named clips played on its object, one at a time.
//
//   auto* anim = obj->AddComponent<Animation>();
//   anim->AddClip(clip);                 // the state takes the clip's name
//   anim->Play("Open");                  // from the state's current time, at its speed
//   (*anim)["Open"]->speed = -1;         // states can be set up before a play (reverse play)
//
// A state plays from its time in the direction of its speed; when it reaches the clip's end
// (or its start, playing backwards) the end pose is put in place, the state stops, its time
// rewinds to 0 and onClipEnd is called with the clip's name.
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/SceneObject.h"

namespace platform {

struct AnimationState {
  std::string name;
  AnimationClipPtr clip;
  float time = 0;
  float speed = 1;
  bool playing = false;
  float length() const { return clip ? clip->length() : 0; }
};

class Animation : public Behaviour<Animation> {
 public:
  // The clip Play() without a name plays, and that plays by itself when the object starts.
  std::string defaultClip;
  bool playAutomatically = false;
  std::function<void(const std::string& clipName)> onClipEnd;

  // Adds a clip under its own name (or the given one); the first clip added becomes the default.
  void AddClip(AnimationClipPtr clip, const std::string& name = "");
  // The state of that clip, or null.
  AnimationState* operator[](const std::string& name);
  AnimationState* GetState(const std::string& name) { return (*this)[name]; }

  // Stops every other state and plays this one; false (logged) when there is no such clip.
  bool Play(const std::string& name);
  bool Play() { return Play(defaultClip); }
  // Stops every state and rewinds it.
  void Stop();
  bool isPlaying() const;
  bool IsPlaying(const std::string& name) const;

  void onStart() override;
  void onUpdate() override;

 private:
  void Advance(AnimationState& state, float dt);
  std::vector<AnimationState> states_;
};

}  // namespace platform
