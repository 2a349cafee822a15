/*
 * Queues raw input and resolves it in ProcessInput. A bound key becomes a press and release at its
 * button's centre, appended to the pointer queue, so both kinds of input pass the same hit test:
 * ButtonAt asks Raycast for the top graphic and climbs from it to a button. pressed_ carries the
 * button under the last press to its release, which may come in a later call.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/World.h"
#include "platform/ui/DrawList.h"

namespace platform {
namespace {
// The clip is tested in canvas space, before the point is mapped into the object's units. A map
// without an inverse, such as a zero scale, takes no press.
bool Hits(const DrawItem& item, Vec2 p) {
  if (!item.graphic->raycastTarget) return false;
  if (item.clipped && !item.clip.Contains(p)) return false;
  if (!item.toCanvas.Invertible()) return false;
  const Vec2 local = item.toCanvas.Inverse().Apply(p);
  const SceneObject* object = item.graphic->gameObject();
  // A button's art takes presses in its whole touch area, which may reach beyond the art.
  if (const auto* button = object->GetComponent<Button>(); button && button->enabled())
    return button->TouchRect().Contains(local);
  return object->LocalRect().Contains(local);
}

void CollectButtons(SceneObject& o, const std::string& id, std::vector<Button*>& out) {
  if (!o.IsAlive()) return;
  for (auto& c : o.components())
    if (auto* b = dynamic_cast<Button*>(c.get()); b && b->IsAlive() && b->id == id) out.push_back(b);
  for (auto& ch : o.children()) CollectButtons(*ch, id, out);
}
}  // namespace

EventSystem& EventSystem::Get() {
  static EventSystem system;
  return system;
}

void EventSystem::QueuePointerDown(Vec2 p) { queue_.push_back({true, p}); }
void EventSystem::QueuePointerUp(Vec2 p) { queue_.push_back({false, p}); }
void EventSystem::QueueKey(Key key) { keys_.push_back(key); }

Graphic* EventSystem::Raycast(Vec2 p) const {
  const auto items = BuildDrawList();
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (Hits(*it, p)) return it->graphic;
  return nullptr;
}

// Only the topmost graphic counts, so one with no button on it or its ancestors blocks the buttons
// underneath. A disabled button is passed over and the climb goes on.
Button* EventSystem::ButtonAt(Vec2 p) const {
  Graphic* g = Raycast(p);
  for (SceneObject* o = g ? g->gameObject() : nullptr; o; o = o->parent())
    if (auto* b = o->GetComponent<Button>(); b && b->enabled()) return b;
  return nullptr;
}

void EventSystem::ProcessInput() {
  LayoutCanvases();
  for (Key key : std::exchange(keys_, {})) {
    auto it = keyBindings_.find(key);
    if (it == keyBindings_.end()) {
      if (unclaimed_) unclaimed_();
      continue;
    }
    for (const std::string& id : it->second) {
      Lookup found;
      Button* b = FindButton(id, &found);
      if (!b || found != Lookup::Found) continue;
      const Vec2 c = CenterOf(*b);
      queue_.push_back({true, c});
      queue_.push_back({false, c});
      break;
    }
  }
  // Taken out of the member first, so a handler that queues input does not disturb the loop; its
  // events wait for the next call.
  for (const Event& e : std::exchange(queue_, {})) {
    Button* hit = ButtonAt(e.point);
    if (e.down) {
      pressed_ = Ref<Button>(hit);
      continue;
    }
    // Sliding off a button, onto one, or from one to another does nothing; only a tap that misses
    // buttons at both ends is unclaimed.
    Button* pressed = pressed_.get();
    pressed_.Reset();
    if (hit && hit == pressed && hit->interactable)
      hit->Click();
    else if (!hit && !pressed && unclaimed_)
      unclaimed_();
  }
}

// An inactive match is returned too, so a caller that needs a button on screen must read the
// result, as ProcessInput does.
Button* EventSystem::FindButton(const std::string& id, Lookup* result) const {
  std::vector<Button*> all;
  for (auto& r : World::Get().roots()) CollectButtons(*r, id, all);
  Button* inactive = nullptr;
  for (Button* b : all) {
    if (b->enabled() && b->gameObject()->activeInHierarchy()) {
      if (result) *result = Lookup::Found;
      return b;
    }
    if (!inactive) inactive = b;
  }
  if (result) *result = inactive ? Lookup::Inactive : Lookup::Unknown;
  return inactive;
}

Vec2 EventSystem::CenterOf(const Button& button) {
  LayoutCanvases();  // the screen may have changed since the last frame
  const SceneObject* o = button.gameObject();
  const Rect r = o->LocalRect();
  return o->LocalToWorld().Apply({r.x + r.w / 2, r.y + r.h / 2});
}

void EventSystem::Clear() {
  queue_.clear();
  keys_.clear();
  keyBindings_.clear();
  pressed_.Reset();
  unclaimed_ = nullptr;
}

}  // namespace platform
