// The hub's part of the saved game: when to write it, when to drop it, and continuing it.
#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "game/QX03SavedGame.h"
#include "game/SavedGameFile.h"
#include "game/screens/QX03ChooseDiffPanel.h"
#include "game/screens/QX03NovicePanel.h"
#include "game/screens/QX03StartPanel.h"

namespace game {

void QX03Manager::FlushSave() {
  // Only a board at rest is written: a game killed mid-animation comes back as after the last
  // completed step, never half a move.
  if (!inGame_ || !changed_ || moveItemNum != 0 || !gamePanel || !gamePanel->gameObject()->activeInHierarchy()) return;
  changed_ = false;
  SavedGameFile::Write(gamePanel->Snapshot());
}

void QX03Manager::EndSavedGame() {
  // Leaving screens of no game (the selection's close button) keeps a saved game.
  if (!inGame_) return;
  inGame_ = false;
  changed_ = false;
  if (SavedGameFile::Exists()) SavedGameFile::Delete();
}

bool QX03Manager::HasSavedGame() const { return SavedGameFile::Read(gamePanel->playerItems.size()).has_value(); }

void QX03Manager::OnContinueGame() {
  const std::optional<QX03SavedGame> saved = SavedGameFile::Read(gamePanel->playerItems.size());
  if (!saved) {
    // Gone or unreadable since the start screen was shown: it offers Start only now.
    startPanel->OnShow();
    return;
  }
  score = saved->score;
  nowDiff = static_cast<GameDiff_QX03>(saved->diff);
  ResetCount();
  startPanel->OnHide();
  chooseDiffPanel->OnHide();
  novicePanel->OnHide();
  gamePanel->OnShow();
  gamePanel->Resume(*saved);
  inGame_ = true;
  changed_ = false;
}

}  // namespace game
