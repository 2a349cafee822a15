/*
 * Polls the board every frame, but touches the count, the video object and the image's alpha only
 * when the undos left or their availability differ from what was last shown.
 */
#include "game/UndoButton.h"

#include <string>

#include "game/QX03GamePanel.h"
#include "platform/core/References.h"

namespace game {

void UndoButton::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("board", board);
  refs.Need("button", button);
  refs.Need("countTxt", countTxt);
  refs.Need("adObj", adObj);
}

void UndoButton::onUpdate() {
  const int left = board->model.undosLeft;
  const bool available = board->CanUndo();
  // shownLeft_ starts at -1, so the first frame with a count of zero or more gets past this and
  // fills the label.
  if (left == shownLeft_ && available == shownAvailable_) return;  // nothing a player would see changes
  shownLeft_ = left;
  shownAvailable_ = available;
  countTxt->text = std::to_string(left);
  adObj->SetActive(left <= 0);
  if (auto* image = button->gameObject()->GetComponent<platform::Image>())
    image->color.a = available ? 1.0f : kDimmedAlpha;
}

}  // namespace game
