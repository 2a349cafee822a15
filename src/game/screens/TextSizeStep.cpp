/*
 * Steps the label's own size on each update, not the size already stepped, so the text does not
 * grow frame after frame.
 */
#include "game/screens/TextSizeStep.h"

#include "platform/core/SceneObject.h"
#include "services/GameSettings.h"

namespace screens {

void TextSizeStep::onUpdate() {
  auto* label = gameObject()->GetComponent<platform::Label>();
  if (!label) return;
  if (label->fontSize != drawn_) ownSize_ = label->fontSize;  // set by someone else since
  drawn_ = services::GameSettings::StepFontSize(ownSize_);
  label->fontSize = drawn_;
}

}  // namespace screens
