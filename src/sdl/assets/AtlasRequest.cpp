/*
 * Passes a request by tag to the handlers subscribed at that moment, in subscription order and on
 * the caller's thread. The list and the id counter have no lock, so calls must not overlap across
 * threads.
 */
#include "sdl/assets/AtlasRequest.h"

#include <utility>
#include <vector>

#include "platform/Log.h"

namespace platform::AtlasRequest {
namespace {
struct Subscription {
  int id;
  Handler handler;
};
std::vector<Subscription>& Subscriptions() {
  static std::vector<Subscription> subscriptions;
  return subscriptions;
}
// Ids are not reused, so a stale one removes nothing.
int nextId = 1;
}  // namespace

int Subscribe(Handler handler) {
  const int id = nextId++;
  Subscriptions().push_back({id, std::move(handler)});
  return id;
}

void Unsubscribe(int id) {
  std::erase_if(Subscriptions(), [id](const Subscription& s) { return s.id == id; });
}

int Raise(const std::string& tag, AtlasLoaded onAtlasLoaded) {
  // A copy: a handler may subscribe or unsubscribe while it runs.
  const std::vector<Subscription> current = Subscriptions();
  if (current.empty()) Log::Error("Sprite atlas " + tag + " was requested, but nothing serves atlas requests");
  // A handler unsubscribed during this loop still gets its call; one added during it waits for the
  // next Raise.
  for (const auto& s : current) s.handler(tag, onAtlasLoaded);
  return static_cast<int>(current.size());
}

}  // namespace platform::AtlasRequest
