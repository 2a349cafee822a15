#pragma once
// The settings, opened by the start screen's gear, over the start screen: music and sound
// effects apart, the language, large text, reduced motion, vibration (where the device has it),
// replaying the tutorial and resetting progress. Every control shows the stored setting and
// stores a change at once; a change of language shows on every screen at once.
#include "game/screens/QX03UIBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace screens {

class SettingsPanel : public Panel<SettingsPanel> {
 public:
  // A setting that is on or off: its row (a tap anywhere on it flips the setting), its caption
  // and the switch that shows it.
  struct Toggle {
    platform::Ref<platform::Label> caption;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> art;
  };

  platform::Ref<platform::Label> titleTxt;
  Toggle music;
  Toggle effects;
  Toggle largeText;
  Toggle reducedMotion;
  Toggle vibration;
  // In the vibration switch's place on a device that cannot vibrate.
  platform::Ref<platform::Label> vibrationNote;
  platform::Ref<platform::Label> languageCaption;
  platform::Ref<platform::Label> languageValue;  // on the language row's choice
  platform::Ref<platform::Label> replayTxt;      // on the replay-tutorial button
  platform::Ref<platform::Label> resetTxt;       // on the reset-progress button

  // Every control from the stored settings.
  void OnShow() override;
  void InitLanguage() override;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  void OnMusicBtnEvent();
  void OnEffectsBtnEvent();
  // The next language: system, 简体中文, English, and round again.
  void OnLanguageBtnEvent();
  void OnLargeTextBtnEvent();
  void OnReducedMotionBtnEvent();
  void OnVibrationBtnEvent();
  // An Easy game with its tutorial, from the start.
  void OnReplayTutorialBtnEvent();
  // Asks, asks again, then clears best scores, unlocks and statistics.
  void OnResetProgressBtnEvent();
  void OnCloseBtnEvent();

  // The sprite of a switch that is on or off.
  static const char* ToggleSprite(bool on);

 private:
  void ShowToggles();
};

}  // namespace screens
