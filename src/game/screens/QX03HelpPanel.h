#pragma once
// The rules: one picture and one text, Chinese or English by the device's language, chosen anew
// at every showing. Reached from the start screen's help button and left back to it.
#include "game/screens/QX03UIBase.h"
#include "platform/ui/Graphic.h"

namespace screens {

class QX03HelpPanel : public Panel<QX03HelpPanel> {
 public:
  platform::Ref<platform::Image> chImg;  // Chinese rules picture
  platform::Ref<platform::Image> enImg;  // English rules picture
  platform::Ref<platform::Label> msgTxt;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  // The Chinese points are one line break apart, the English ones two.
  static const char* const kRulesZh;
  static const char* const kRulesEn;

  void OnShow() override;
  void OnCloseBtnEvent();
};

}  // namespace screens
