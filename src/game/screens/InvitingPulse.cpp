#include "game/screens/InvitingPulse.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace screens {

void InvitingPulse::onUpdate() {
  const long frame = platform::Time::frameCount();
  const bool cameIntoView = frame != lastFrame_ + 1;
  lastFrame_ = frame;
  if (!cameIntoView) return;
  pulse->RePlay();
  // The rest is timed by game time, so it comes even if the screen is left before it.
  auto& scheduler = platform::World::Get().scheduler();
  scheduler.CancelInvokes(this);
  scheduler.Invoke(this, seconds, [this] { pulse->OnHide(); });
}

void InvitingPulse::DeclareReferences(platform::ReferenceList& refs) const { refs.Need("pulse", pulse); }

}  // namespace screens
