#pragma once
// Shows an ad when the button on the same object is pressed. `onComplete` is raised when the ad
// was skipped or watched; when no ad can be shown the player sees the "没有广告!" message, and
// `onError` is raised as well, so a scene can react to the failure too.
#include <functional>

#include "ads/AdShowResult.h"
#include "platform/core/Component.h"

namespace ads {

class ADButton : public platform::Behaviour<ADButton> {
 public:
  bool isForce = false;
  std::function<void()> onComplete;
  std::function<void()> onError;

  void PlayAD();
  void onStart() override;

 private:
  void OnAdResult(AdShowResult result);
  void OnNoAd();
};

}  // namespace ads
