#include "screens/QX03ResultPanel.h"

#include <string>

#include "game/QX03Manager.h"
#include "services/QX03LanguageManager.h"

namespace screens {

namespace {
void SetShown(const platform::Ref<platform::Image>& image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}
}  // namespace

void QX03ResultPanel::OnShow() {
  QX03UIBase::OnShow();
  const game::QX03Manager* hub = game::QX03Manager::Instance();
  if (scoreTxt) scoreTxt->text = "+ " + std::to_string(hub ? hub->score : 0);
  SetShown(titleCh, true);
  SetShown(titleEn, false);
  if (!services::QX03LanguageManager::IsChinese()) {
    SetShown(titleCh, false);
    SetShown(titleEn, true);
  }
}

}  // namespace screens
