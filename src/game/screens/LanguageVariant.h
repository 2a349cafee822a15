#pragma once
// Screens that carry a Chinese and an English variant of some art (titles, the rules picture)
// show the Chinese one first and swap when the device does not count as Chinese.
#include "platform/core/SceneObject.h"
#include "services/QX03LanguageManager.h"

namespace screens {

// Shows or hides the object a component sits on.
template <class T>
void SetShown(const platform::Ref<T>& target, bool shown) {
  target->gameObject()->SetActive(shown);
}

// The Chinese variant shown and the English one hidden, then swapped under English. True when
// the Chinese variant stays.
template <class Ch, class En>
bool ShowLanguageVariant(const platform::Ref<Ch>& chinese, const platform::Ref<En>& english) {
  SetShown(chinese, true);
  SetShown(english, false);
  if (services::QX03LanguageManager::IsChinese()) return true;
  SetShown(chinese, false);
  SetShown(english, true);
  return false;
}

}  // namespace screens
