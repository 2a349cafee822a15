/*
 * Shows the stored settings and changes them one tap at a time. A toggle handler writes the
 * opposite value to GameSettings, and ShowToggles then redraws the rows from what is stored, so
 * the panel keeps no copy that could differ. Sound changes also go to the sound manager and the
 * start screen, and a language change goes out through RelayLanguage. Replaying the tutorial and
 * resetting progress need the game manager and stop with a log line without it.
 */
#include "game/screens/SettingsPanel.h"

#include <string>
#include <utility>

#include "game/GameSprites.h"
#include "game/QX03Manager.h"
#include "game/screens/LanguageRelay.h"
#include "game/screens/QX03MessageBox.h"
#include "game/screens/QX03StartPanel.h"
#include "platform/Log.h"
#include "services/GameSettings.h"
#include "services/ProgressReset.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03SoundManager.h"
#include "services/Vibration.h"

namespace screens {

namespace {
using services::GameSettings;

std::string Text(const char* key) { return services::QX03LanguageManager::Instance()->GetString(key); }

void ShowToggle(const SettingsPanel::Toggle& toggle, bool on) {
  platform::Image* art = toggle.art.get();
  art->sprite = game::GameSprites::UI(SettingsPanel::ToggleSprite(on));
  // Without the art the switch still tells on from off by its colour.
  art->color = art->sprite ? platform::Color::White()
               : on        ? platform::Color::Hex(0x6DB33F)
                           : platform::Color::Hex(0x8A7F76);
}

// The music and effects follow a change at once, the music playing on at its new volume, and
// the start screen beneath shows the sound button of the switch as it now stands.
void ApplySound() {
  if (auto* sound = services::QX03SoundManager::Instance()) sound->ApplySettings();
  if (game::QX03Manager* hub = game::Hub()) hub->startPanel->ShowStoredSoundSwitch();
}

std::string LanguageName(services::LanguageChoice choice) {
  switch (choice) {
    case services::LanguageChoice::Chinese: return "简体中文";  // each language by its own name
    case services::LanguageChoice::English: return "English";
    // The system choice leaves the switch, because its label is translated into the language in
    // use.
    case services::LanguageChoice::System: break;
  }
  return Text("跟随系统");
}

// The argument finishes the log sentence, as in "no game manager to replay the tutorial with".
game::QX03Manager* HubOrLog(const char* what) {
  game::QX03Manager* hub = game::Hub();
  if (!hub) platform::Log::Error(std::string("SettingsPanel: no game manager to ") + what);
  return hub;
}
}  // namespace

const char* SettingsPanel::ToggleSprite(bool on) { return on ? "ToggleOn" : "ToggleOff"; }

void SettingsPanel::ShowToggles() {
  ShowToggle(music, GameSettings::Music());
  ShowToggle(effects, GameSettings::Effects());
  ShowToggle(largeText, GameSettings::LargeText());
  ShowToggle(reducedMotion, GameSettings::ReducedMotion());
  const bool canVibrate = services::Vibration::Available();
  // Without vibration the row stays, saying so, and a tap on it does nothing.
  vibration.button->interactable = canVibrate;
  vibration.art->gameObject()->SetActive(canVibrate);
  vibrationNote->gameObject()->SetActive(!canVibrate);
  ShowToggle(vibration, GameSettings::Vibration());
}

void SettingsPanel::OnShow() {
  QX03UIBase::OnShow();
  ShowToggles();
  languageValue->text = LanguageName(GameSettings::Language());
}

void SettingsPanel::InitLanguage() {
  titleTxt->text = Text("设置");
  music.caption->text = Text("音乐");
  effects.caption->text = Text("音效");
  languageCaption->text = Text("语言");
  // Refreshed along with the captions, because the label of the system choice is itself
  // translated.
  languageValue->text = LanguageName(GameSettings::Language());
  largeText.caption->text = Text("大号文字");
  reducedMotion.caption->text = Text("减少动态效果");
  vibration.caption->text = Text("振动");
  vibrationNote->text = Text("此设备不支持");
  replayTxt->text = Text("重玩新手教程");
  resetTxt->text = Text("重置进度");
}

void SettingsPanel::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("titleTxt", titleTxt);
  // A toggle left out of this table would have none of its parts declared. The name "music" yields
  // "music.caption", "music.button" and "music.art".
  const std::pair<const char*, const Toggle*> toggles[] = {{"music", &music},
                                                           {"effects", &effects},
                                                           {"largeText", &largeText},
                                                           {"reducedMotion", &reducedMotion},
                                                           {"vibration", &vibration}};
  for (const auto& [name, toggle] : toggles) {
    const std::string member = name;  // each name is copied as it is declared
    refs.Need((member + ".caption").c_str(), toggle->caption);
    refs.Need((member + ".button").c_str(), toggle->button);
    refs.Need((member + ".art").c_str(), toggle->art);
  }
  refs.Need("vibrationNote", vibrationNote);
  refs.Need("languageCaption", languageCaption);
  refs.Need("languageValue", languageValue);
  refs.Need("replayTxt", replayTxt);
  refs.Need("resetTxt", resetTxt);
}

void SettingsPanel::OnMusicBtnEvent() {
  GameSettings::SetMusic(!GameSettings::Music());
  // Needs the new value stored first, since the start screen rereads the stored switch.
  ApplySound();
  services::PlayButtonClick();
  ShowToggles();
}

void SettingsPanel::OnEffectsBtnEvent() {
  GameSettings::SetEffects(!GameSettings::Effects());
  ApplySound();
  services::PlayButtonClick();  // heard when effects just came on: the player hears the change
  ShowToggles();
}

void SettingsPanel::OnLanguageBtnEvent() {
  services::PlayButtonClick();
  // Stored before the relay, so that panels redoing their texts find the new choice.
  GameSettings::SetLanguage(GameSettings::NextLanguage(GameSettings::Language()));
  RelayLanguage();  // this panel too
}

void SettingsPanel::OnLargeTextBtnEvent() {
  services::PlayButtonClick();
  GameSettings::SetLargeText(!GameSettings::LargeText());
  ShowToggles();
}

void SettingsPanel::OnReducedMotionBtnEvent() {
  services::PlayButtonClick();
  GameSettings::SetReducedMotion(!GameSettings::ReducedMotion());
  ShowToggles();
}

void SettingsPanel::OnVibrationBtnEvent() {
  services::PlayButtonClick();
  GameSettings::SetVibration(!GameSettings::Vibration());
  services::Vibration::Skewer();  // felt when it just came on: the player feels the change
  ShowToggles();
}

void SettingsPanel::OnReplayTutorialBtnEvent() {
  services::PlayButtonClick();
  game::QX03Manager* hub = HubOrLog("replay the tutorial with");
  // Tested before anything is hidden, so that without a manager the player keeps a screen to act
  // on.
  if (!hub) return;
  OnHide();
  // The start screen lies active beneath this panel, so both are hidden before the game starts.
  hub->startPanel->OnHide();
  hub->OnStartGame(game::GameDiff_QX03::Diff01);  // every Easy game opens with the tutorial
}

void SettingsPanel::OnResetProgressBtnEvent() {
  services::PlayButtonClick();
  game::QX03Manager* hub = HubOrLog("ask about resetting progress with");
  if (!hub) return;
  platform::Ref<QX03MessageBox> box = hub->messageBox;
  // Two questions and then a notice follow each other in the same box. Confirming the first hides
  // the box and runs a copy of this action, whose Show puts the second question in place; only
  // confirming that one resets anything. A null cancel action just closes the box. The actions
  // hold the box and not this panel, so they do not depend on it.
  box->Show(
      Text("重置进度？所有最高得分、已解锁的难度和统计都将清除。"),
      [box] {
        if (!box) return;
        box->Show(
            Text("真的要重置吗？此操作无法撤销。"),
            [box] {
              // The reset comes before the notice that reports it. Show with two arguments picks
              // the form with a single OK button, and its null action ends the chain.
              services::ResetProgress();
              if (box) box->Show(Text("进度已重置"), nullptr);
            },
            nullptr);
      },
      nullptr);
}

void SettingsPanel::OnCloseBtnEvent() {
  services::PlayButtonClick();
  // Opening the settings left the start screen active, so hiding this panel is enough to return to
  // it.
  OnHide();
}

}  // namespace screens
