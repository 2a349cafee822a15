/*
 * Runs the start screen: its buttons mirror stored state, and taps go on to the game manager, the
 * sound manager or the settings panel. OnShow rereads what may have changed elsewhere: the sound
 * switch, the language of the title and whether a saved game exists. InitLanguage adds the
 * captions. A missing game manager is logged and leaves the player on this screen.
 */
#include "game/screens/QX03StartPanel.h"

#include "game/QX03Manager.h"
#include "game/screens/LanguageVariant.h"
#include "game/screens/QX03HelpPanel.h"
#include "game/screens/QX03Test.h"
#include "game/screens/SettingsPanel.h"
#include "platform/Log.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03SoundManager.h"
#include "services/QX03UseDataManager.h"

namespace screens {

namespace {
services::QX03SoundManager* Sound() {
  services::QX03SoundManager* sound = services::QX03SoundManager::Instance();
  if (!sound) platform::Log::Error("QX03StartPanel: no sound manager in the scene");
  return sound;
}
}  // namespace

// Exactly one of the pair is visible, and it shows the present state, not what a tap will do:
// sOnBtn on view means sound is on.
void QX03StartPanel::ShowSoundButtons(bool soundOn) {
  SetShown(sOnBtn, soundOn);
  SetShown(sOffBtn, !soundOn);
}

void QX03StartPanel::ShowStoredSoundSwitch() {
  using services::QX03UseDataManager;
  // The fallback is 1, so sound counts as on until a switch is stored; a value other than 1 shows
  // the off button.
  ShowSoundButtons(QX03UseDataManager::GetInt(QX03UseDataManager::SOUND_SWITCH, 1) == 1);
}

void QX03StartPanel::OnShow() {
  QX03UIBase::OnShow();
  ShowStoredSoundSwitch();
  if (auto* sound = Sound()) sound->StartBgSound();
  ShowLanguageVariant(titleCh, titleEn);
  const game::QX03Manager* hub = game::Hub();
  // Without a manager nothing could open the saved game, so the button stays hidden.
  SetShown(continueBtn, hub && hub->HasSavedGame());
}

void QX03StartPanel::InitLanguage() {
  sLabel->text = services::QX03LanguageManager::Instance()->GetString("开始游戏");
  cLabel->text = services::QX03LanguageManager::Instance()->GetString("继续游戏");
  ShowLanguageVariant(titleCh, titleEn);
}

void QX03StartPanel::OnStartBtnEvent() {
  services::PlayButtonClick();
  if (auto* hub = game::Hub())
    hub->OnChooseDifficulty();
  else
    platform::Log::Error("QX03StartPanel: no game manager to start a game with");
}

void QX03StartPanel::OnContinueBtnEvent() {
  services::PlayButtonClick();
  if (auto* hub = game::Hub())
    hub->OnContinueGame();
  else
    platform::Log::Error("QX03StartPanel: no game manager to continue a game with");
}

void QX03StartPanel::OnHelpBtnEvent() {
  services::PlayButtonClick();
  game::QX03Manager* hub = game::Hub();
  if (!hub) {
    // Staying on the start screen beats leaving the player on an empty one.
    platform::Log::Error("QX03StartPanel: no game manager to show the help with");
    return;
  }
  hub->helpPanel->OnShow();
  OnHide();
}

void QX03StartPanel::OnSoundOnBtnEvent() {
  services::PlayButtonClick();  // heard: the switch is still on
  ShowSoundButtons(false);
  if (auto* sound = Sound()) sound->CloseSound();
}

void QX03StartPanel::OnSoundOffBtnEvent() {
  services::PlayButtonClick();  // silent: the switch is still off
  ShowSoundButtons(true);
  if (auto* sound = Sound()) sound->OpenSound();
}

void QX03StartPanel::OnSettingBtnEvent() {
  QX03Test::TestFun();
  services::PlayButtonClick();
  // This screen stays active beneath, so closing the settings needs no new OnShow here; they call
  // ShowStoredSoundSwitch themselves when sound changes.
  settingsPanel->OnShow();
}

void QX03StartPanel::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("sLabel", sLabel);
  refs.Need("continueBtn", continueBtn);
  refs.Need("cLabel", cLabel);
  refs.Need("sOnBtn", sOnBtn);
  refs.Need("sOffBtn", sOffBtn);
  refs.Need("titleCh", titleCh);
  refs.Need("titleEn", titleEn);
  refs.Need("settingsPanel", settingsPanel);
}

}  // namespace screens
