#pragma once
// Base of components the game wants exactly one shared instance of. The instance registers
// itself when its object is created (the last one created wins); GetInstance() makes one on
// demand under a common holder object named "SingleComponent".
//
//   class Pool : public engine::SingleComponent<Pool> { ... };
//   Pool* pool = Pool::GetInstance();
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/TypeName.h"
#include "platform/core/World.h"

namespace engine {

template <class T>
class SingleComponent : public platform::Behaviour<T> {
 public:
  static bool IsNUll() { return _instance.get() == nullptr; }

  static T* GetInstance() {
    if (T* live = _instance.get()) return live;
    auto& world = platform::World::Get();
    platform::SceneObject* holder = world.Find("SingleComponent");
    if (!holder) holder = world.CreateObject("SingleComponent");
    platform::SceneObject* object = world.CreateObject(platform::SimpleTypeName(typeid(T)), holder);
    T* added = object->AddComponent<T>();
    object->SetActive(true);
    _instance = platform::Ref<T>(added);
    return added;
  }

  // Keeps this component's object when another scene is loaded.
  void KeepAcrossScenes() { platform::World::Get().KeepAcrossScenes(this->gameObject()); }
  void Destroy() { platform::World::Get().Destroy(this->gameObject()); }

 protected:
  virtual void OnCreated() {}
  virtual void OnStart() {}
  virtual void OnPauseChanged(bool /*isPause*/) {}
  virtual void OnDestroyed() { _instance.Reset(); }

 private:
  void onCreate() final {
    _instance = platform::Ref<T>(static_cast<T*>(this));
    OnCreated();
  }
  void onStart() final { OnStart(); }
  void onPause(bool paused) final { OnPauseChanged(paused); }
  void onDestroy() final {
    if (_instance.get() == nullptr || _instance.get() == this) OnDestroyed();
  }
  static inline platform::Ref<T> _instance;
};

}  // namespace engine
