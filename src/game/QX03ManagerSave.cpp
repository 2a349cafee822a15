// The hub's part of the saved game: when to write it, when to drop it, and continuing it.
#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "game/QX03SavedGame.h"
#include "game/SavedGameFile.h"
#include "game/screens/QX03ChooseDiffPanel.h"
#include "game/screens/QX03NovicePanel.h"
#include "game/screens/QX03ResultPanel.h"
#include "game/screens/QX03StartPanel.h"
#include "services/QX03UseDataManager.h"
#include "services/Statistics.h"

namespace game {

void QX03Manager::FlushSave() {
  // Only a board at rest is written: a game killed mid-animation comes back as after the last
  // completed step, never half a move.
  if (!inGame_ || !changed_ || moveItemNum != 0 || !gamePanel || !gamePanel->gameObject()->activeInHierarchy()) return;
  changed_ = false;
  SavedGameFile::Write(gamePanel->model, gamePanel->recordComplete ? &gamePanel->record : nullptr);
}

void QX03Manager::EndSavedGame() {
  // Leaving screens of no game (the selection's close button) keeps a saved game.
  if (!inGame_) return;
  inGame_ = false;
  changed_ = false;
  if (SavedGameFile::Exists()) SavedGameFile::Delete();
}

namespace {
// What a saved game of the first version did not keep: the stored best and open index now.
SavedGameDefaults StoredDefaults() {
  using services::QX03UseDataManager;
  return {[](int diff) { return QX03UseDataManager::GET_HISTORIC_SCORE(diff); },
          QX03UseDataManager::GetInt(QX03UseDataManager::HISTORIC_INDEX, 0)};
}
}  // namespace

bool QX03Manager::HasSavedGame() const { return SavedGameFile::Read(StoredDefaults()).has_value(); }

void QX03Manager::RouteToShownGame(const rules::Game& game) {
  score = game.score;
  nowDiff = static_cast<GameDiff_QX03>(game.nowDiff);
  ResetCount();
  startPanel->OnHide();
  chooseDiffPanel->OnHide();
  resultPanel->OnHide();
  novicePanel->OnHide();
  gamePanel->OnShow();
}

void QX03Manager::ShowReplayed(const rules::Game& end) {
  EndSavedGame();
  RouteToShownGame(end);
  gamePanel->Resume(end, std::nullopt);  // no record goes on from a replay
  if (end.over) resultPanel->OnShow();
}

void QX03Manager::OnContinueGame() {
  const std::optional<SavedGameFile::Saved> saved = SavedGameFile::Read(StoredDefaults());
  if (!saved) {
    // Gone or unreadable since the start screen was shown: it offers Start only now.
    startPanel->OnShow();
    return;
  }
  RouteToShownGame(saved->game);
  gamePanel->Resume(saved->game, saved->record);
  services::Statistics::GameResumed(saved->game.nowDiff, saved->game.customers.playerCmpNum);
  inGame_ = true;
  changed_ = false;
}

}  // namespace game
