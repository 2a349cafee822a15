#pragma once
// Stand-in for the interstitial ad network's SDK: initialisation, interstitial objects with
// their five events, and the ad request builder. A load completes (loaded or failed to load)
// after the mode's delay; a shown interstitial is a house-ad card (see HouseAdCard.h).
// Events are raised on the main thread, from the frame loop or from the card's buttons.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::adnet {

// Extras that a request carries for a network reached through mediation.
struct MediationExtras {
  std::string network;
  std::vector<std::string> placements;
  bool operator==(const MediationExtras&) const = default;
};

struct AdDate {
  int year = 0, month = 0, day = 0;
  bool operator==(const AdDate&) const = default;
};

struct AdRequest {
  std::vector<std::string> keywords;
  std::optional<AdDate> birthday;
  std::optional<bool> childDirected;
  std::vector<MediationExtras> mediationExtras;

  class Builder;
};

class AdRequest::Builder {
 public:
  Builder& AddKeyword(std::string keyword);
  Builder& SetBirthday(AdDate date);
  Builder& TagForChildDirectedTreatment(bool childDirected);
  Builder& AddMediationExtras(MediationExtras extras);
  AdRequest Build() const { return request_; }

 private:
  AdRequest request_;
};

struct AdEventArgs {};
struct AdFailedToLoadEventArgs {
  std::string Message;
};

class InterstitialAd;

// One event of an interstitial: handlers get the sender and the event's arguments.
template <class Args>
class AdEvent {
 public:
  using Handler = std::function<void(InterstitialAd* sender, const Args& args)>;
  void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
  void Clear() { handlers_.clear(); }
  // Copies the handlers first: a handler may destroy the sender.
  void Raise(InterstitialAd* sender, const Args& args) const {
    const auto handlers = handlers_;
    for (const auto& h : handlers) h(sender, args);
  }

 private:
  std::vector<Handler> handlers_;
};

class MobileAds {
 public:
  static void Initialize(const std::string& appId);
  static bool IsInitialized();
  static void Reset();  // tests
};

class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
 public:
  static std::shared_ptr<InterstitialAd> Create(const std::string& adUnitId);

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_ && !destroyed_; }
  void Show();
  // Releases the object: no event is raised from now on.
  void Destroy();

  const std::string& adUnitId() const { return adUnitId_; }
  // The last request it was loaded with (what the network saw).
  const std::optional<AdRequest>& lastRequest() const { return lastRequest_; }
  bool destroyed() const { return destroyed_; }

  AdEvent<AdEventArgs> OnAdLoaded;
  AdEvent<AdFailedToLoadEventArgs> OnAdFailedToLoad;
  AdEvent<AdEventArgs> OnAdOpening;
  AdEvent<AdEventArgs> OnAdClosed;
  AdEvent<AdEventArgs> OnAdLeavingApplication;

  explicit InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

 private:
  void CompleteLoad(long loadNumber);
  void FailLoad(const std::string& message);

  std::string adUnitId_;
  std::optional<AdRequest> lastRequest_;
  long loadNumber_ = 0;  // a later load supersedes an earlier one still pending
  bool loading_ = false;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace platform::adnet
