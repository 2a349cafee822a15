#pragma once
// Weak handles from one scene object or component to another: the "fields set up in the scene".
// A handle reads as none once its target is destroyed, so nothing ever touches a dead object.
// When a template subtree is copied, handles inside the copy that point into the template are
// re-linked to the matching copies (see CloneContext).
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace platform {

class SceneObject;
class Component;

// Identity key of a target: the SceneObject or Component base address.
inline const void* IdentityOf(const SceneObject* o) { return o; }
inline const void* IdentityOf(const Component* c) { return c; }

class CloneContext;
namespace detail {
CloneContext*& ActiveCloneContext();
}

template <class T>
class Ref;

// Active while a subtree is copied: maps template objects and components to their copies and
// collects the handles that were copied, to re-link them once the copy is complete.
class CloneContext {
 public:
  CloneContext() : previous_(detail::ActiveCloneContext()) { detail::ActiveCloneContext() = this; }
  ~CloneContext() { detail::ActiveCloneContext() = previous_; }
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  void Map(const void* original, std::shared_ptr<void> copy) { map_[original] = std::move(copy); }
  std::shared_ptr<void> Lookup(const void* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }
  void AddFixup(void (*fn)(void*, const CloneContext&), void* ref) { fixups_.push_back({fn, ref}); }
  // Re-links every copied handle; called once after the whole subtree exists.
  void Relink() {
    CloneContext* self = detail::ActiveCloneContext();
    detail::ActiveCloneContext() = previous_;  // handles copied from here on are not ours
    for (auto& f : fixups_) f.fn(f.ref, *this);
    fixups_.clear();
    detail::ActiveCloneContext() = self;
  }

 private:
  struct Fixup {
    void (*fn)(void*, const CloneContext&);
    void* ref;
  };
  CloneContext* previous_;
  std::unordered_map<const void*, std::shared_ptr<void>> map_;
  std::vector<Fixup> fixups_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& target) : target_(target) {}
  Ref(T* target);  // from a live object or component (defined in Scene.h)
  Ref(const Ref& other) : target_(other.target_) { RegisterForClone(); }
  Ref& operator=(const Ref& other) {
    target_ = other.target_;
    return *this;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : target_(other.Weak()) {}

  // The target, or nullptr once it has been destroyed.
  T* get() const {
    auto sp = target_.lock();
    if (!sp || !sp->IsAlive()) return nullptr;
    return sp.get();
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  const std::weak_ptr<T>& Weak() const { return target_; }
  void Reset() { target_.reset(); }

 private:
  void RegisterForClone() {
    if (CloneContext* ctx = detail::ActiveCloneContext(); ctx && !target_.expired()) ctx->AddFixup(&Ref::Fix, this);
  }
  static void Fix(void* self, const CloneContext& ctx) {
    Ref& ref = *static_cast<Ref*>(self);
    auto old = ref.target_.lock();
    if (!old) return;
    auto copy = ctx.Lookup(IdentityOf(old.get()));
    if (!copy) return;  // points outside the copied subtree: keep it
    if constexpr (std::is_base_of_v<Component, T>)
      ref.target_ = std::dynamic_pointer_cast<T>(std::static_pointer_cast<Component>(copy));
    else
      ref.target_ = std::static_pointer_cast<T>(copy);
  }
  std::weak_ptr<T> target_;
};

}  // namespace platform
