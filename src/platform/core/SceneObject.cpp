/*
 * Implements the scene tree: activity, ordering, lookup by name and rect layout. Changes to the
 * tree or to active and enabled flags call HierarchyChanged, so that World gathers its lists of
 * active components anew. Layout results aren't cached: sizes, positions and maps are worked out
 * through the ancestors at each call, so a changed anchor shows at the next query.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_ || o->destroyed_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  World::Get().HierarchyChanged();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  World::Get().HierarchyChanged();
}

void Component::NoHook(Hook hook) {
  // World's next gathering of active components leaves this one out of the list for the cleared
  // hook.
  hooks_ &= static_cast<unsigned char>(~hook);
  World::Get().NoteMissingHook();
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_ && parent) return;
  // The list Detach erases from may hold the last owning pointer, so self keeps the object alive.
  // Detach must also run before parent_ changes, since it finds that list through parent_.
  std::shared_ptr<SceneObject> self = shared_from_this();
  World::Get().Detach(this);
  parent_ = parent;
  if (parent)
    parent->children_.push_back(self);
  else
    World::Get().roots_.push_back(self);
  World::Get().HierarchyChanged();
}

int SceneObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : World::Get().roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : World::Get().roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
  if (it == list.end()) return;
  auto self = *it;
  list.erase(it);
  // The range is taken after the removal, so index is the final place: in [A, B, C], moving A to 2
  // gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, self);
  World::Get().HierarchyChanged();
}

void SceneObject::SetAsLastSibling() {
  const auto& list = parent_ ? parent_->children_ : World::Get().roots_;
  SetSiblingIndex(static_cast<int>(list.size()));
}

// Walks one name per turn: "a/b" takes the first live child a, then looks for b in it alone; a
// later sibling also named a isn't tried. A trailing slash asks for a child with an empty name.
SceneObject* SceneObject::Find(const std::string& path) const {
  const SceneObject* node = this;
  size_t begin = 0;
  while (node && begin <= path.size()) {
    size_t end = path.find('/', begin);
    const std::string part = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    const SceneObject* next = nullptr;
    for (auto& c : node->children_)
      if (c->name_ == part && !c->destroyed_) {
        next = c.get();
        break;
      }
    node = next;
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return const_cast<SceneObject*>(node == this ? nullptr : node);
}

SceneObject* SceneObject::FindDeep(const std::string& name) {
  if (name_ == name && !destroyed_) return this;
  for (auto& c : children_)
    if (auto* found = c->FindDeep(name)) return found;
  return nullptr;
}

std::string SceneObject::Path() const {
  std::string path = name_;
  for (const SceneObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(component);
  World::Get().HierarchyChanged();
  component->onCreate();
}

Vec2 SceneObject::RectSize() const {
  if (!parent_) return sizeDelta;
  const Vec2 p = parent_->RectSize();
  // With a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 800 * 0.5
  // + 20 = 420.
  return {p.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, p.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect SceneObject::LocalRect() const {
  const Vec2 s = RectSize();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 SceneObject::AnchorReference() const {
  if (!parent_) return {0, 0};
  const Rect pr = parent_->LocalRect();
  const Vec2 lo{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
  const Vec2 hi{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
  // For a parent 800 wide with its pivot at 0.5, anchors 0.25 and 0.75 lie at -200 and 200; an own
  // pivot of 0.5 puts the reference at 0.
  return {lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
}

Vec3 SceneObject::localPosition() const {
  const Vec2 ref = AnchorReference();
  return {ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, positionZ};
}

void SceneObject::SetLocalPosition(Vec3 p) {
  const Vec2 ref = AnchorReference();
  anchoredPosition = {p.x - ref.x, p.y - ref.y};
  positionZ = p.z;
}

Affine2 SceneObject::LocalToWorld() const {
  const Vec3 lp = localPosition();
  Affine2 m = Affine2::TRS({lp.x, lp.y}, localRotation, {localScale.x, localScale.y});
  return parent_ ? m.Then(parent_->LocalToWorld()) : m;
}

Vec3 SceneObject::position() const {
  const Vec2 p = LocalToWorld().Apply({0, 0});
  return {p.x, p.y, positionZ};
}

}  // namespace platform
