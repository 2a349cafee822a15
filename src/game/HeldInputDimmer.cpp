/*
 * Scales the buttons' colours down when moveItemNum rises above 0 and puts the saved ones back
 * once it no longer is; a missing hub counts as not held.
 */
#include "game/HeldInputDimmer.h"

#include "game/QX03Manager.h"

namespace game {

void HeldInputDimmer::onUpdate() {
  const QX03Manager* hub = Hub();
  const bool held = hub && hub->moveItemNum > 0;
  if (held == dimmed_) return;  // colours change only when the gate does
  dimmed_ = held;
  if (held) undimmed_.clear();
  for (size_t i = 0; i < buttons.size(); ++i) {
    platform::Graphic* graphic = buttons[i]->targetGraphic.get();
    if (held) {
      // A button without a graphic still stores an entry, so index i means the same button in both
      // lists.
      undimmed_.push_back(graphic ? graphic->color : platform::Color::White());
      if (graphic) {
        const platform::Color c = graphic->color;
        graphic->color = {c.r * kDimming, c.g * kDimming, c.b * kDimming, c.a};
      }
    } else if (graphic && i < undimmed_.size()) {
      graphic->color = undimmed_[i];
    }
  }
}

void HeldInputDimmer::DeclareReferences(platform::ReferenceList& refs) const { refs.Need("buttons", buttons); }

}  // namespace game
