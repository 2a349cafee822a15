#pragma once
// Turns pointer presses and keys into button clicks. Presses hit the topmost graphic that takes
// presses; the click goes to the nearest button on that object or above it, and fires when the
// release hits the same button while it is interactable. Mouse, touch, keys and the automation
// driver all come through here, so they reach the same handlers.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Key.h"

namespace platform {

class EventSystem {
 public:
  static EventSystem& Get();

  void QueuePointerDown(Vec2 canvasPoint);
  void QueuePointerUp(Vec2 canvasPoint);
  void QueueTap(Vec2 canvasPoint) { QueuePointerDown(canvasPoint), QueuePointerUp(canvasPoint); }
  // A key bound to a button id presses that button (at its centre, so covers still block it).
  // With several ids the first one on screen is pressed: Enter can confirm an open dialog and
  // press Next otherwise.
  void BindKey(Key key, const std::string& buttonId) { keyBindings_[key] = {buttonId}; }
  void BindKey(Key key, std::vector<std::string> buttonIds) { keyBindings_[key] = std::move(buttonIds); }
  void QueueKey(Key key);

  // The frame's input phase: lays out canvases and delivers queued events.
  void ProcessInput();

  // Topmost graphic that takes presses at a canvas point, or none.
  Graphic* Raycast(Vec2 canvasPoint) const;

  enum class Lookup { Found, Inactive, Unknown };
  // A button by its id, preferring one active in the hierarchy.
  Button* FindButton(const std::string& id, Lookup* result = nullptr) const;
  // Centre of a button's rect in canvas space.
  static Vec2 CenterOf(const Button& button);

  // Called for input that reaches no button: a tap whose release hits no button, a key bound to
  // none. A scene may use it (the board hurries its animations).
  void OnUnclaimedInput(std::function<void()> handler) { unclaimed_ = std::move(handler); }

  void Clear();

 private:
  struct Event {
    bool down;
    Vec2 point;
  };
  Button* ButtonAt(Vec2 point) const;
  std::vector<Event> queue_;
  std::vector<Key> keys_;
  std::map<Key, std::vector<std::string>> keyBindings_;
  Ref<Button> pressed_;
  std::function<void()> unclaimed_;
};

}  // namespace platform
