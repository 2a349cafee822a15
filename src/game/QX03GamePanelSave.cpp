// The board's part of the saved game: the model encoded, and opening the board on one again at
// rest.
#include "game/QX03GamePanel.h"
#include "game/QX03SavedGame.h"

namespace game {

QX03SavedGame QX03GamePanel::Snapshot() const { return Encode(model); }

void QX03GamePanel::Resume(const rules::Game& saved) {
  model = saved;
  if (QX03Manager* hub = Hub()) hub->SetBestBeforeGame(model.bestBefore);
  ShowModel();
}

}  // namespace game
