/*
 * Turns a press on the object's button into an ad request, and the ad's outcome into a callback.
 * onStart hooks PlayAD to the button, PlayAD asks AdsManager, and the answer comes back through
 * OnAdResult. No ready provider and a failed show both end in OnNoAd.
 */
#include "ads/ADButton.h"

#include "ads/AdsManager.h"
#include "game/QX03Manager.h"
#include "game/screens/QX03MessageBox.h"
#include "platform/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "services/QX03LanguageManager.h"

namespace ads {

namespace {
constexpr const char* kNoAdKey = "没有广告!";
}  // namespace

void ADButton::onStart() {
  auto* button = gameObject()->GetComponent<platform::Button>();
  if (!button) {
    platform::Log::Error("ADButton: no button on \"" + gameObject()->name() + "\"; it shows no ad");
    return;
  }
  // The listener holds a weak handle, so a press after this component has gone does nothing.
  platform::Ref<ADButton> self(this);
  button->AddListener([self] {
    if (ADButton* b = self.get()) b->PlayAD();
  });
}

void ADButton::PlayAD() {
  if (!AdsManager::IsReady()) return OnNoAd();
  // The outcome may come frames later, after this button has gone.
  platform::Ref<ADButton> self(this);
  AdsManager::Show(
      [self](AdShowResult result) {
        if (ADButton* b = self.get()) b->OnAdResult(result);
      },
      isForce);
}

void ADButton::OnAdResult(AdShowResult result) {
  // Skipped counts as success here; only Failed leads to the message.
  if (result == AdShowResult::Failed) return OnNoAd();
  if (onComplete) onComplete();
}

void ADButton::OnNoAd() {
  // Without a hub the failure is only logged, but onError is raised either way.
  if (game::QX03Manager* hub = game::Hub())
    hub->messageBox->Show(services::QX03LanguageManager::Instance()->GetString(kNoAdKey), nullptr);
  else
    platform::Log::Error("ADButton: no game manager to say that no ad is available");
  if (onError) onError();
}

}  // namespace ads
