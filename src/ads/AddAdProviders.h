#pragma once
// Puts the two ad providers into the scene in which ads are shown (the game scene): one object
// "Ads" under `parent` holding VideoAds and GoogleAds with their ids set. They register with
// AdsManager before their first frame and drop the registry when the scene goes.
#include "ads/AdProviderSettings.h"
#include "platform/core/SceneObject.h"

namespace ads {

platform::SceneObject* AddAdProviders(platform::SceneObject* parent,
                                      const AdProviderSettings& settings = AdProviderSettings{});

}  // namespace ads
