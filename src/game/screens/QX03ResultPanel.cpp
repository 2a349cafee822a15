/*
 * Fills the end-of-game panel from the game manager and sends the player on. Without a manager the
 * score reads 0 and the parts that depend on it stay hidden. The three exit buttons share one
 * order: hide this panel, let the manager open the next screen, then draw for an ad. Sharing stays
 * on the panel and rewrites the daily line.
 */
#include "game/screens/QX03ResultPanel.h"

#include <string>

#include "game/DailyDeal.h"
#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "game/screens/LanguageVariant.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/core/Random.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03SoundManager.h"

namespace screens {

namespace {
// The hub for a result button; none (with one log line) outside the game scene.
game::QX03Manager* HubOrLog() {
  game::QX03Manager* hub = game::Hub();
  if (!hub) platform::Log::Error("QX03ResultPanel: no game manager in the scene");
  return hub;
}
}  // namespace

void QX03ResultPanel::OnShow() {
  QX03UIBase::OnShow();
  const game::QX03Manager* hub = game::Hub();
  scoreTxt->text = "+ " + std::to_string(hub ? hub->score : 0);
  ShowLanguageVariant(titleCh, titleEn);
  ShowAchievements();
  ShowDaily("");
}

void QX03ResultPanel::ShowDaily(const std::string& note) {
  const game::QX03Manager* hub = game::Hub();
  // The game must be finished and must be a daily deal; day 0 marks one that is not.
  const bool daily = hub && hub->gamePanel->shown.over && hub->gamePanel->shown.dailyDay != 0;
  shareObj->SetActive(daily);
  dailyTxt->gameObject()->SetActive(daily);
  if (!daily) return;
  const auto* texts = services::QX03LanguageManager::Instance();
  // With a streak of 3 and a note, the line is the caption, ": 3", a dot and the translated note.
  dailyTxt->text = texts->GetString("连续天数") + ": " + std::to_string(game::DailyDeal::Streak()) +
                   (note.empty() ? "" : "  ·  " + texts->GetString(note));
}

void QX03ResultPanel::OnShareBtnEvent() {
  services::PlayButtonClick();
  const game::QX03Manager* hub = game::Hub();
  if (!hub || hub->gamePanel->shown.dailyDay == 0) return;
  // No value means nothing could take the text; otherwise any word but "shared" is reported as
  // copied.
  const std::optional<std::string> done =
      platform::System::ShareText(game::DailyDeal::ShareText(hub->gamePanel->shown));
  if (!done) platform::Log::Error("QX03ResultPanel: this device has no share sheet and no clipboard");
  ShowDaily(!done ? "无法分享" : *done == "shared" ? "已分享" : "已复制");
}

void QX03ResultPanel::ShowAchievements() {
  const game::QX03Manager* hub = game::Hub();
  const auto* texts = services::QX03LanguageManager::Instance();
  newBestTxt->text = texts->GetString("新纪录!");
  newBestTxt->gameObject()->SetActive(hub && hub->BeatBest());
  std::string names;
  // The conditional makes a temporary list, which the range-for keeps alive for the whole loop;
  // without a manager it is empty.
  for (game::GameDiff_QX03 diff : hub ? hub->unlockedByGame : std::vector<game::GameDiff_QX03>{}) {
    std::string name = texts->GetString(game::DiffTitleKey(diff));
    while (!name.empty() && name.back() == ' ') name.pop_back();  // "Easy " carries a space
    // Added before every name but the first, so two names give one separator and none trails.
    if (!names.empty()) names += services::QX03LanguageManager::IsChinese() ? "、" : ", ";
    names += name;
  }
  unlockTxt->text = texts->GetString("解锁:") + names;
  unlockTxt->gameObject()->SetActive(!names.empty());
}

void QX03ResultPanel::MaybeShowAd(int above) {
  // A limit of 40 lets the draws 41 to 99 ask for an ad, 59 in 100; a limit of 30 makes it 69 in
  // 100.
  if (platform::Random::Range(0, 100) > above) game::QX03Manager::RequestAd();
}

// The result buttons play no click of their own.
void QX03ResultPanel::OnRefreshBtnEvent() {
  OnHide();
  if (auto* hub = HubOrLog()) hub->OnStartGame(hub->nowDiff);
  MaybeShowAd(kRefreshAdAbove);
}

void QX03ResultPanel::OnNextBtnEvent() {
  OnHide();
  if (auto* hub = HubOrLog()) hub->OnBackChoosePanel();
  MaybeShowAd(kNextAdAbove);
}

void QX03ResultPanel::OnCloseBtnEvent() {
  OnHide();
  if (auto* hub = HubOrLog()) hub->OnBackHomePage();
  MaybeShowAd(kCloseAdAbove);
}

void QX03ResultPanel::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("scoreTxt", scoreTxt);
  refs.Need("titleCh", titleCh);
  refs.Need("titleEn", titleEn);
  refs.Need("newBestTxt", newBestTxt);
  refs.Need("unlockTxt", unlockTxt);
  refs.Need("shareObj", shareObj);
  refs.Need("dailyTxt", dailyTxt);
}

}  // namespace screens
