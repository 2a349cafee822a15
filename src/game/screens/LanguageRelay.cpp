/*
 * Searches every root of the world for panels and difficulty entries and has those already started
 * set their texts again.
 */
#include "game/screens/LanguageRelay.h"

#include <vector>

#include "game/screens/QX03ChooseDiffItem.h"
#include "game/screens/QX03UIBase.h"
#include "platform/core/World.h"

namespace screens {

namespace {
template <class T>
void Relay() {
  // Gathered from all roots first, so no InitLanguage runs during the search.
  std::vector<T*> found;
  for (auto& root : platform::World::Get().roots()) root->GetComponentsInChildren(found, true);
  for (T* each : found)
    if (each->started()) each->InitLanguage();
}
}  // namespace

void RelayLanguage() {
  Relay<QX03UIBase>();
  Relay<QX03ChooseDiffItem>();
}

}  // namespace screens
