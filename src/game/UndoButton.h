#pragma once
// The undo under the home button: takes back the last press (QX03GamePanel::Undo, which checks
// that it may). It shows the undos left, dims while there is nothing it may take back (a turn on show, a skewer, a
// departure or a deal since the last press, none left), and gives way to the video button once
// the free ones are spent.
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace game {

class QX03GamePanel;

class UndoButton : public platform::Behaviour<UndoButton> {
 public:
  static constexpr float kDimmedAlpha = 0.45f;

  platform::Ref<QX03GamePanel> board;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Label> countTxt;
  platform::Ref<platform::SceneObject> adObj;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  void onUpdate() override;

 private:
  int shownLeft_ = -1;
  bool shownAvailable_ = true;
};

}  // namespace game
