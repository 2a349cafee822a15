#pragma once
// An invitation, not a metronome: each time its object comes into view, the pulse beside it
// plays for a few breaths and then rests at its own size. A waiting screen then stays still,
// so the window neither draws nor wakes for it (a phone's battery), and the next visit still
// catches the eye.
#include "game/screens/QX003ImageScale.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace screens {

class InvitingPulse : public platform::Behaviour<InvitingPulse> {
 public:
  platform::Ref<QX003ImageScale> pulse;  // set by the scene builder
  void DeclareReferences(platform::ReferenceList& refs) const override;
  float seconds = 2.4f;  // four breaths of the pulse's 0.3 s out and 0.3 s back

  void onCreate() override { lastFrame_ = kNever; }
  void onUpdate() override;

 private:
  static constexpr long kNever = -2;
  long lastFrame_ = kNever;  // the last frame this was called in: a gap means it was out of view
};

}  // namespace screens
