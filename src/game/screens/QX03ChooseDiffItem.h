#pragma once
// One entry of the difficulty selection: the difficulty's name, its best score, and a lock
// overlay while it is closed. Pressing an open entry starts a game of its difficulty; pressing a
// closed one explains how to open it.
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "vocabulary/GameDiff_QX03.h"

namespace screens {

class QX03ChooseDiffItem : public platform::Behaviour<QX03ChooseDiffItem> {
 public:
  platform::Ref<platform::Button> clickBtn;  // its press handler is OnClickEvent
  game::GameDiff_QX03 diff = game::GameDiff_QX03::Diff01;
  platform::Ref<platform::SceneObject> LockBg;  // visible while the entry is closed
  platform::Ref<platform::Label> title01;       // the difficulty's name
  platform::Ref<platform::Label> title02;       // caption in front of the best score
  platform::Ref<platform::Label> scoreTxt;      // the best score, empty while there is none
  void DeclareReferences(platform::ReferenceList& refs) const override;
  bool isOpen = false;

  // The Chinese key of a difficulty's name; anything outside Diff02 … Diff07 reads as Easy.
  static std::string TitleKey(game::GameDiff_QX03 diff);
  // The badge of a difficulty: one to four chillies, the infinity loop for the endless ones.
  static const char* BadgeSprite(game::GameDiff_QX03 diff);

  // Name and caption in the device's language; runs once, before the entry's first frame.
  void InitLanguage();
  void SetOpenState(bool value);
  void SetScore(int score);
  void OnClickEvent();

 protected:
  void onStart() override { InitLanguage(); }
};

}  // namespace screens
