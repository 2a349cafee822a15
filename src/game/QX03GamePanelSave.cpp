// The board's part of the saved game: the model encoded, and opening the board on one again at
// rest.
#include "game/QX03GamePanel.h"
#include "game/QX03NPCManager.h"
#include "game/QX03SavedGame.h"
#include "services/QX03LanguageManager.h"

namespace game {

QX03SavedGame QX03GamePanel::Snapshot() const { return Encode(model, recordComplete ? &record : nullptr); }

void QX03GamePanel::Resume(const rules::Game& saved, const std::optional<rules::Record>& savedRecord) {
  model = saved;
  history.Clear();
  // The record goes on only when it leads to this very game, in the language it was drawn in.
  std::string why;
  recordComplete = savedRecord && savedRecord->chinese == services::QX03LanguageManager::IsChinese() &&
                   rules::Replay(*savedRecord, QX03NPCManager::Table(savedRecord->chinese), &why) == saved;
  record = savedRecord.value_or(rules::Record{});
  if (QX03Manager* hub = Hub()) hub->SetBestBeforeGame(model.bestBefore);
  ShowModel();
}

}  // namespace game
