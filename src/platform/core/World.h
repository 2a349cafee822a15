#pragma once
// The engine's world: every scene object, the loaded scene, the frame loop, tweens, delayed
// calls and routines. One world per process (tests reset it between cases).
//
// Frame order:
//   1 input events (presses reach buttons)   2 fixed steps due (0.02 s each)
//   3 onStart of components that became active   4 onUpdate   5 tweens advance
//   6 delayed calls and routines whose wait is over   7 end-of-frame routines   8 draw
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Scheduler.h"
#include "platform/tween/Tween.h"

namespace platform {

class World {
 public:
  static World& Get();

  // --- objects
  SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
  // Copies a template subtree with all its components under `parent`; handles inside the
  // copy that pointed into the template point to the matching copies.
  SceneObject* Instantiate(const SceneObject& original, SceneObject* parent);
  // Destroys at once: the object and its descendants read as none from now on.
  void Destroy(SceneObject* object);
  // Destroys at the end of the current frame.
  void DestroyAtEndOfFrame(SceneObject* object);
  // Keeps a root object alive when another scene is loaded.
  void KeepAcrossScenes(SceneObject* object);
  const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }
  // First object with the name anywhere in the world (active or not).
  SceneObject* Find(const std::string& name) const;
  // First live component of type T in the world.
  template <class T>
  T* FindComponent() const {
    for (auto& r : roots_)
      if (auto* t = r->GetComponentInChildren<T>(true)) return t;
    return nullptr;
  }

  // --- scenes
  using SceneBuilder = std::function<void(World&)>;
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool HasScene(const std::string& name);
  static std::vector<std::string> SceneNames();
  // Replaces every object except those kept across scenes. Inside a frame the switch happens
  // at the end of that frame.
  void LoadScene(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }

  // --- frame loop
  void Frame(double dt);
  bool inFrame() const { return inFrame_; }
  // The application went to the background (true) or came back (false).
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  std::function<void()> inputPhase;  // step 1
  std::function<void()> drawPhase;   // step 8

  Scheduler& scheduler() { return scheduler_; }
  // A component whose picture changes with time in its onUpdate (an animation clip, a countdown)
  // asks for a frame within `seconds` of game time, so a window loop that sleeps between still
  // frames wakes for it. The requests of a frame last until the next frame begins.
  void RequestFrameWithin(double seconds);
  // Game seconds from the last frame until one was asked for (infinity when none was).
  double frameRequestedWithin() const { return frameRequestedWithin_; }
  // Objects, components, the tree's order or an active/enabled flag changed: the per-hook lists
  // of active components are built again before the next phase that uses them.
  void HierarchyChanged() { ++hierarchyVersion_; }
  TweenRunner& tweens() { return tweens_; }

  // Destroys everything and rewinds time (tests, and the end of the program).
  void Reset();

 private:
  World() = default;
  void DestroyNow(SceneObject* object);
  void MarkDestroyed(SceneObject* object);
  void Detach(SceneObject* object);
  void LoadSceneNow(const std::string& name);
  // The enabled components of active objects, in hierarchy order, as of one hierarchy version;
  // per hook only those whose class has it, and those still waiting for their start.
  struct ActiveEntry {
    std::weak_ptr<Component> weak;
    Component* component;
  };
  struct ActiveLists {
    unsigned long version = 0;
    std::vector<ActiveEntry> all, update, fixedUpdate, starting;
  };
  std::shared_ptr<ActiveLists> CurrentLists();
  void CollectActive(const SceneObject& object, ActiveLists& out) const;
  // The entry's component when it is still due for a frame call: alive, enabled and active.
  Component* Due(const ActiveLists& lists, const ActiveEntry& entry) const;
  void NoteMissingHook() { listsStale_ = true; }
  std::shared_ptr<SceneObject> CopyTree(const SceneObject& original, CloneContext& ctx,
                                        std::vector<std::shared_ptr<Component>>& created);
  friend class SceneObject;
  friend class Component;

  std::vector<std::shared_ptr<SceneObject>> roots_;
  std::vector<std::shared_ptr<SceneObject>> graveyard_;  // freed at the end of the frame
  std::vector<std::weak_ptr<SceneObject>> endOfFrameDestroy_;
  std::string sceneName_;
  std::string pendingScene_;
  Scheduler scheduler_;
  TweenRunner tweens_;
  std::shared_ptr<ActiveLists> lists_;
  unsigned long hierarchyVersion_ = 1;
  bool listsStale_ = false;
  double fixedAccumulator_ = 0;
  double frameRequestedWithin_ = std::numeric_limits<double>::infinity();
  bool inFrame_ = false;
  bool paused_ = false;
};

}  // namespace platform
