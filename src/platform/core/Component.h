#pragma once
// Base of every behaviour attached to a scene object. The engine calls the hooks:
//   onCreate      when the component is added (scene build, AddComponent, copy of a template);
//   onStart       once, before the first frame in which its object is active in the hierarchy;
//   onUpdate      every frame while active; onFixedUpdate every fixed step (0.02 s) while active;
//   onPause       when the application goes to the background (true) or comes back (false);
//   onDestroy     when its object is destroyed.
#include <memory>

#include "platform/core/Ref.h"
#include "platform/core/References.h"

namespace platform {

class SceneObject;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) : std::enable_shared_from_this<Component>() {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void onCreate() {}
  virtual void onStart() {}
  // The base versions of the per-frame hooks note that this component's class has none, so the
  // world stops visiting it for that hook.
  virtual void onUpdate() { NoHook(kUpdateHook); }
  virtual void onFixedUpdate() { NoHook(kFixedUpdateHook); }
  virtual void onPause(bool /*paused*/) {}
  virtual void onDestroy() {}

  // The references its scene builder must set, one Need line each (see References.h); none
  // unless the class says so.
  virtual void DeclareReferences(ReferenceList& /*refs*/) const {}

  // A copy of this component for a copied object; the engine sets its owner.
  virtual std::shared_ptr<Component> Clone() const = 0;

  SceneObject* gameObject() const { return owner_; }
  bool IsAlive() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool started() const { return started_; }

 private:
  friend class SceneObject;
  friend class World;
  enum Hook : unsigned char { kUpdateHook = 1, kFixedUpdateHook = 2 };
  void NoHook(Hook hook);
  SceneObject* owner_ = nullptr;  // the owner outlives its components
  bool enabled_ = true;
  bool started_ = false;
  bool destroyed_ = false;
  unsigned char hooks_ = kUpdateHook | kFixedUpdateHook;  // until a base hook runs
};

// Gives a component class its Clone() by copy construction.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  using Base::Base;
  std::shared_ptr<Component> Clone() const override {
    return std::make_shared<Derived>(static_cast<const Derived&>(*this));
  }
};

// Defined here so that every user of a component handle sees it.
template <class T>
Ref<T>::Ref(T* target) {
  if (!target) return;
  if constexpr (std::is_base_of_v<Component, T>)
    target_ = std::static_pointer_cast<T>(static_cast<Component*>(target)->shared_from_this());
  else
    target_ = target->shared_from_this();
}

}  // namespace platform
