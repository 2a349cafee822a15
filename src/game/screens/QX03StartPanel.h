#pragma once
// The start screen: the title in the device's language, the start and help buttons, the pair of
// sound buttons (the one shown tells whether sound is on) and the setting button (the gear,
// which opens the settings over this screen). Every return
// to it reads the sound switch again and restarts the music at the switch's volume. When a game
// in progress is saved, a Continue button above Start opens it again.
#include "game/screens/QX03UIBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace screens {

class SettingsPanel;

class QX03StartPanel : public Panel<QX03StartPanel> {
 public:
  platform::Ref<platform::Label> sLabel;        // caption of the start button
  platform::Ref<platform::Button> continueBtn;  // shown while a saved game can be continued
  platform::Ref<platform::Label> cLabel;        // its caption
  platform::Ref<platform::Button> sOnBtn;       // shown while sound is on; turns it off
  platform::Ref<platform::Button> sOffBtn;      // shown while sound is off; turns it on
  platform::Ref<platform::Image> titleCh;
  platform::Ref<platform::Image> titleEn;
  platform::Ref<SettingsPanel> settingsPanel;  // opened by the setting button
  void DeclareReferences(platform::ReferenceList& refs) const override;

  void OnStart() override { OnShow(); }
  // Activates the panel, shows the sound button that matches the stored switch, starts the
  // music and picks the title of the game's language.
  void OnShow() override;
  // The captions and the title in the game's language (again after a change of language).
  void InitLanguage() override;
  // The sound button that matches the stored switch (again after the settings changed it).
  void ShowStoredSoundSwitch();

  void OnStartBtnEvent();
  void OnContinueBtnEvent();
  void OnHelpBtnEvent();
  void OnSoundOnBtnEvent();
  void OnSoundOffBtnEvent();
  // The developer's diagnostic first (its log line), then the settings open.
  void OnSettingBtnEvent();

 private:
  void ShowSoundButtons(bool soundOn);
};

}  // namespace screens
