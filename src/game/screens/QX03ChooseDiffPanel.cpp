/*
 * Fills its entries from the store each time it is shown, and leaves by hiding itself and passing
 * control on. Today's deal and the way home go through the hub, while the statistics panel is
 * opened directly. Scores, locks and the streak are therefore as fresh as the last OnShow.
 */
#include "game/screens/QX03ChooseDiffPanel.h"

#include "game/DailyDeal.h"
#include "game/QX03Manager.h"
#include "game/screens/StatsPanel.h"
#include "platform/Log.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03SoundManager.h"
#include "services/QX03UseDataManager.h"

namespace screens {

void QX03ChooseDiffPanel::OnShow() {
  QX03UIBase::OnShow();
  using services::QX03UseDataManager;
  // A store without an index gives 0, which opens only the first entry. An index of 2 opens
  // positions 0, 1 and 2 and leaves 3 onwards closed.
  const int unlocked = QX03UseDataManager::GetInt(QX03UseDataManager::HISTORIC_INDEX, 0);
  for (size_t i = 0; i < itemList.size(); ++i) {
    QX03ChooseDiffItem* item = itemList[i].get();
    // The score goes by the entry's own difficulty, the lock by its position in the list.
    item->SetScore(QX03UseDataManager::GET_HISTORIC_SCORE(static_cast<int>(item->diff)));
    // Easy is always open, whatever the stored index says.
    item->SetOpenState(i == 0 || unlocked >= static_cast<int>(i));
  }
  const auto* texts = services::QX03LanguageManager::Instance();
  // Composed at each showing, so a new streak or language appears on the next visit. The days in a
  // row go on a second line.
  dailyTxt->text = texts->GetString("今日牌局") + "\n" + texts->GetString("连续天数") + ": " +
                   std::to_string(game::DailyDeal::Streak());
}

void QX03ChooseDiffPanel::OnDailyBtn() {
  services::PlayButtonClick();
  OnHide();
  if (auto* hub = game::Hub())
    hub->OnStartDaily();
  else
    platform::Log::Error("QX03ChooseDiffPanel: no game manager to deal today's deal");
}

void QX03ChooseDiffPanel::OnCloseBtn() {
  OnHide();
  services::PlayButtonClick();
  if (auto* hub = game::Hub())
    hub->OnBackHomePage();
  else
    platform::Log::Error("QX03ChooseDiffPanel: no game manager to go home with");
}

void QX03ChooseDiffPanel::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("itemList", itemList);
  refs.Need("statsPanel", statsPanel);
  refs.Need("dailyTxt", dailyTxt);
}

void QX03ChooseDiffPanel::OnStatsBtn() {
  services::PlayButtonClick();
  statsPanel->OnShow();
  OnHide();
}

}  // namespace screens
