#pragma once
// The one shared dialog: a notice with OK, or a question with confirm and cancel. Each form
// keeps the actions of its last Show; the box is hidden before an action runs, so an action may
// show the box again. Its frame hooks do nothing: only callers reach it.
#include <functional>
#include <string>

#include "game/screens/QX03UIBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace screens {

class QX03MessageBox : public Panel<QX03MessageBox> {
 public:
  using Action = std::function<void()>;

  platform::Ref<platform::Label> msgTxt;
  Action callBack;
  platform::Ref<platform::Button> okBtn;
  platform::Ref<platform::Button> enterBtn;
  platform::Ref<platform::Button> cancelBtn;
  Action eCallBack;
  Action cCallBack;
  platform::Ref<platform::Label> enterTxt;
  platform::Ref<platform::Label> celTxt;
  platform::Ref<platform::Label> okTxt;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  // Notice form: one OK button.
  void Show(const std::string& value, Action action);
  // Question form: confirm and cancel.
  void Show(const std::string& value, Action eFun, Action cFun);

  void OnOKBtnEvent();
  void OnEnternBtnEvent();
  void OnCancelBtnEvent();

  void InitLanguage() override;

  // "notice" or "question": the form of the last Show.
  bool isQuestion() const { return enterBtn && enterBtn->gameObject()->activeSelf(); }

 protected:
  void onStart() override {}
  void onUpdate() override {}
};

}  // namespace screens
