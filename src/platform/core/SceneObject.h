#pragma once
// A node of the scene: a name, an active flag, a rect transform, ordered children and components.
// Objects are owned by their parent (roots by the World); everything else holds Ref handles.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  explicit SceneObject(std::string name) : name_(std::move(name)) {}
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  // --- identity and activity
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool activeSelf() const { return active_; }
  void SetActive(bool active);
  bool activeInHierarchy() const;
  bool IsAlive() const { return !destroyed_; }

  // --- hierarchy
  SceneObject* parent() const { return parent_; }
  // Moves this object under another parent (nullptr: a root of the world), as its last child.
  void SetParent(SceneObject* parent);
  const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject* child(int index) const { return children_.at(static_cast<size_t>(index)).get(); }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // Direct child by name, or a path "a/b/c" of child names.
  SceneObject* Find(const std::string& path) const;
  // First descendant (depth first, this object included) with the name.
  SceneObject* FindDeep(const std::string& name);
  std::string Path() const;  // names from the root, joined by '/'

  // --- components
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf())
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf()) ch->GetComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  void Attach(std::shared_ptr<Component> component);

  // --- rect transform (units of the canvas; y grows upwards)
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{0, 0};
  float positionZ = 0;
  Vec3 localScale{1, 1, 1};
  float localRotation = 0;  // degrees about z, counter-clockwise

  // Position of the pivot in the parent's local space (relative to the parent's pivot).
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  // Width and height after anchors; a root reports its sizeDelta.
  Vec2 RectSize() const;
  // Own rect in local space (pivot at the origin).
  Rect LocalRect() const;
  // Map from local space to the space of the root (the canvas).
  Affine2 LocalToWorld() const;
  Vec3 position() const;  // pivot in root space
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
  void Stretch() { anchorMin = {0, 0}, anchorMax = {1, 1}, sizeDelta = {0, 0}, anchoredPosition = {0, 0}; }

  // --- engine state
  bool dontDestroyOnLoad = false;

 private:
  friend class World;
  Vec2 AnchorReference() const;  // anchored position origin, in parent local space
  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::shared_ptr<SceneObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

inline bool Component::IsAlive() const { return !destroyed_ && owner_ && owner_->IsAlive(); }

}  // namespace platform
