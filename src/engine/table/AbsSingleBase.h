#pragma once
// A lazily created shared instance for plain classes: one per T, made with T's parameterless
// constructor on the first GetInstance(). Not locked: main thread only.
#include <memory>

namespace engine {

template <class T>
class AbsSingleBase {
 public:
  virtual ~AbsSingleBase() = default;

  static T& GetInstance() {
    if (!_instance) _instance = std::make_unique<T>();
    return *_instance;
  }
  // Drops the shared instance (this object, when called on it); the next GetInstance()
  // makes a fresh one. References taken from the old one must not be used afterwards.
  virtual void Destroy() { _instance.reset(); }
  static bool IsNUll() { return _instance == nullptr; }

 protected:
  static inline std::unique_ptr<T> _instance;
};

}  // namespace engine
