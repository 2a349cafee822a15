// The shared dialog: a cover over the whole screen, a framed card, the message, and either OK
// or confirm and cancel.
#include "game/screens/QX03MessageBox.h"
#include "startup/scenes/MainQX03Parts.h"
#include "startup/scenes/SceneKit.h"

namespace startup {

using namespace kit;
using platform::Ref;

namespace {
// Builds one button of the card's bottom row and writes its label through `caption`, so the box
// can set the text later; it starts empty. `id` is the name the scene's key bindings use: Return
// tries MsgOK before MsgEnter, Escape tries MsgCancel first.
platform::Button* DialogButton(SceneObject* card, const std::string& name, float x, const std::string& sprite,
                               Color fallback, const std::string& id, Ref<platform::Label>& caption,
                               std::function<void()> onClick) {
  // At y -165 and 120 high, the row spans -225 to -105, clear of the message, which ends at 60 -
  // 140 = -80.
  platform::Button* button = MakeButton(name, card, {x, -165}, {300, 120}, sprite, fallback, id, std::move(onClick));
  auto* label = Text(Node("Text", button->gameObject(), {0, 4}, {280, 100}), "", 44, kCream);
  label->bold = true;
  label->outline = 3;
  caption = Ref<platform::Label>(label);
  return button;
}
}  // namespace

screens::QX03MessageBox* BuildMessageBox(SceneObject* canvas) {
  SceneObject* root = Fill("MessageBox", canvas);
  auto* box = root->AddComponent<screens::QX03MessageBox>();
  // The handlers capture this reference, not the raw pointer, and test it before each call.
  Ref<screens::QX03MessageBox> self(box);
  Blocker(root, 0.55f);
  SceneObject* card = Node("Card", root, {0, 0}, {820, 540});
  UIImage(card, "MsgBoxFrame", kCream);
  auto* message = Text(Node("MsgTxt", card, {0, 60}, {700, 280}), "", 40, kOutline);
  box->msgTxt = Ref<platform::Label>(message);
  box->okBtn = Ref<platform::Button>(DialogButton(card, "OKBtn", 0, "BtnOK", kEmber, "MsgOK", box->okTxt, [self] {
    if (self) self->OnOKBtnEvent();
  }));
  // Centres at -170 and 170 with width 300 leave a 40-unit gap (-20 to 20). OK, at 0, overlaps
  // both, so it must not show together with the pair.
  box->enterBtn = Ref<platform::Button>(
      DialogButton(card, "EnterBtn", -170, "BtnConfirm", kLeaf, "MsgEnter", box->enterTxt, [self] {
        if (self) self->OnEnternBtnEvent();
      }));
  box->cancelBtn =
      Ref<platform::Button>(DialogButton(card, "CancelBtn", 170, "BtnCancel", kWood, "MsgCancel", box->celTxt, [self] {
        if (self) self->OnCancelBtnEvent();
      }));
  // The box starts in its OK-only layout.
  box->enterBtn->gameObject()->SetActive(false);
  box->cancelBtn->gameObject()->SetActive(false);
  root->SetActive(false);
  return box;
}

}  // namespace startup
