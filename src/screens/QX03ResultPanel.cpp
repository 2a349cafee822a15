/*
 * Shows the final score and a title picture, and turns the three buttons into restart, difficulty
 * choice or home page. Each button hides the panel, calls the game manager, then may request an
 * ad.
 */
#include "screens/QX03ResultPanel.h"

#include <string>

#include "game/QX03Manager.h"
#include "platform/Log.h"
#include "platform/core/Random.h"
#include "screens/LanguageVariant.h"

namespace screens {

namespace {
game::QX03Manager* Hub() {
  game::QX03Manager* hub = game::Hub();
  if (!hub) platform::Log::Error("QX03ResultPanel: no game manager in the scene");
  return hub;
}
}  // namespace

void QX03ResultPanel::OnShow() {
  QX03UIBase::OnShow();
  // Looked up without the logging helper: a missing manager just shows "+ 0".
  const game::QX03Manager* hub = game::QX03Manager::Instance();
  if (scoreTxt) scoreTxt->text = "+ " + std::to_string(hub ? hub->score : 0);
  ShowLanguageVariant(titleCh, titleEn);
}

void QX03ResultPanel::MaybeShowAd(int above) {
  // A larger `above` lets fewer draws through, so ads are requested less often.
  if (platform::Random::Range(0, 100) > above) game::QX03Manager::RequestAd();
}

// The result buttons play no click of their own.
void QX03ResultPanel::OnRefreshBtnEvent() {
  OnHide();
  // Without a manager the panel is still hidden and the ad draw still happens.
  if (auto* hub = Hub()) hub->OnStartGame(hub->nowDiff);
  MaybeShowAd(kRefreshAdAbove);
}

void QX03ResultPanel::OnNextBtnEvent() {
  OnHide();
  if (auto* hub = Hub()) hub->OnBackChoosePanel();
  MaybeShowAd(kNextAdAbove);
}

void QX03ResultPanel::OnCloseBtnEvent() {
  OnHide();
  if (auto* hub = Hub()) hub->OnBackHomePage();
  MaybeShowAd(kCloseAdAbove);
}

}  // namespace screens
