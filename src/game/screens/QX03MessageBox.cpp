/*
 * Fills and shows one dialog in either of two forms, then runs the caller's action for the button
 * pressed. Show stores the text and actions, switches its own buttons on and the others off, and
 * activates the box last. A handler hides the box, plays the click and runs the stored action.
 */
#include "game/screens/QX03MessageBox.h"

#include "services/QX03LanguageManager.h"
#include "services/QX03SoundManager.h"

namespace screens {

namespace {
void SetShown(const platform::Ref<platform::Button>& button, bool shown) { button->gameObject()->SetActive(shown); }
void SetText(const platform::Ref<platform::Label>& label, const std::string& key) {
  label->text = services::QX03LanguageManager::Instance()->GetString(key);
}
// An empty action makes a button that only closes the box; calling an empty std::function would
// throw.
void Run(const QX03MessageBox::Action& action) {
  if (action) action();
}
}  // namespace

void QX03MessageBox::Show(const std::string& value, Action action) {
  msgTxt->text = value;
  callBack = std::move(action);
  SetShown(okBtn, true);
  SetShown(enterBtn, false);
  SetShown(cancelBtn, false);
  SetText(okTxt, "OK");
  OnShow();
}

void QX03MessageBox::Show(const std::string& value, Action eFun, Action cFun) {
  msgTxt->text = value;
  eCallBack = std::move(eFun);
  cCallBack = std::move(cFun);
  SetShown(okBtn, false);
  SetShown(enterBtn, true);
  SetShown(cancelBtn, true);
  // Captions are looked up at each showing, because this class's empty onStart does not run
  // InitLanguage.
  SetText(enterTxt, "确定");
  SetText(celTxt, "取消");
  OnShow();
}

// Each handler runs a copy of its action: the action may show the box again and replace it.
void QX03MessageBox::OnOKBtnEvent() {
  OnHide();
  services::PlayButtonClick();
  Run(Action(callBack));
}

void QX03MessageBox::OnEnternBtnEvent() {
  OnHide();
  services::PlayButtonClick();
  Run(Action(eCallBack));
}

void QX03MessageBox::OnCancelBtnEvent() {
  OnHide();
  services::PlayButtonClick();
  Run(Action(cCallBack));
}

void QX03MessageBox::InitLanguage() {
  SetText(enterTxt, "确定");
  SetText(celTxt, "取消");
  SetText(okTxt, "OK");
}

void QX03MessageBox::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("msgTxt", msgTxt);
  refs.Need("okBtn", okBtn);
  refs.Need("enterBtn", enterBtn);
  refs.Need("cancelBtn", cancelBtn);
  refs.Need("enterTxt", enterTxt);
  refs.Need("celTxt", celTxt);
  refs.Need("okTxt", okTxt);
}

}  // namespace screens
