#pragma once
// An ad provider, one per ad network.
#include "ads/AdShowResult.h"
#include "ads/AdsManager.h"

namespace ads {

class IAd {
 public:
  virtual ~IAd() = default;
  // Wished position in the registry's list.
  virtual int OrderId() const = 0;
  // Shows an ad now; the provider takes over the callback and reports through it.
  virtual void Show(AdShowCallback closeCallBack) = 0;
  virtual AdsManager::AdsType AdType() const = 0;
  // Whether the provider could show an ad now (may start a request as a side effect).
  virtual bool IsReady() = 0;
};

}  // namespace ads
