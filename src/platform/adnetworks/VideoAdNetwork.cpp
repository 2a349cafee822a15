/*
 * Simulates a video network by comparing the clock with two stored times: when initialisation
 * completes and when placements next have an ad. No timer runs; readiness is worked out at each
 * query from those times, the mode, the network and the card on screen. A show goes through
 * StartShow, which opens a house-ad card, and the card's end sets the next fill time and reports
 * the result. All placements share this one state.
 */
#include "platform/adnetworks/VideoAdNetwork.h"

#include <limits>
#include <optional>

#include "platform/Log.h"
#include "platform/System.h"
#include "platform/adnetworks/AdNetworkSettings.h"
#include "platform/adnetworks/HouseAdCard.h"
#include "platform/core/Time.h"

namespace platform::adnet {

namespace {
// No clock reading reaches infinity, so "not started" and "never completes" need no flag of their
// own: Now() >= kNever is simply false.
constexpr double kNever = std::numeric_limits<double>::infinity();

struct VideoState {
  std::optional<std::string> gameId;  // set once initialisation was started
  double initializedAt = kNever;
  double filledAt = kNever;  // when placements have an ad (again)
  bool debug = false;
};
VideoState gVideo;

double Now() { return Time::timeAsDouble(); }

void Debug(const std::string& line) {
  if (gVideo.debug) Log::Info("video network: " + line);
}

// Off mode never completes; the others take the mode's delay from now.
double CompletionFromNow() { return GetAdNetworkMode() == AdNetworkMode::Off ? kNever : Now() + CompletionDelay(); }

// One answer for every placement. Mode and reachability are read at each call, so a filled video
// stops being ready while the network is away and is ready again once it returns.
bool Filled() {
  if (!VideoAdNetwork::IsInitialized() || VideoAdNetwork::IsShowing()) return false;
  if (GetAdNetworkMode() == AdNetworkMode::Fail || !System::NetworkReachable()) return false;
  return Now() >= gVideo.filledAt;
}

void StartShow(const std::string& placementId, std::function<void(VideoShowResult)> result) {
  // Lets the show without options pass a null callback.
  auto report = [result](VideoShowResult r) {
    if (result) result(r);
  };
  // Filled() would refuse the first two cases as well; testing them separately gives each its own
  // log line.
  if (!VideoAdNetwork::IsInitialized()) {
    Log::Error("video network: show of \"" + placementId + "\" before initialisation");
    return report(VideoShowResult::Failed);
  }
  if (VideoAdNetwork::IsShowing()) {
    Log::Error("video network: show of \"" + placementId + "\" while another video is on screen");
    return report(VideoShowResult::Failed);
  }
  if (!Filled()) {
    Log::Error("video network: placement \"" + placementId + "\" has no ad to show");
    return report(VideoShowResult::Failed);
  }
  Debug("showing \"" + placementId + "\"");
  HouseAdCard::Open(HouseAdKind::Video, [report, placementId](HouseAdOutcome outcome) {
    // Set before the result is reported, so a callback that asks IsReady already sees the new
    // wait. With a delay of 2, a video ending at 30 leaves placements empty until 32.
    gVideo.filledAt = CompletionFromNow();  // the next video loads after this one
    Debug("\"" + placementId + "\" ended");
    switch (outcome) {
      case HouseAdOutcome::Skipped: return report(VideoShowResult::Skipped);
      case HouseAdOutcome::Finished: return report(VideoShowResult::Finished);
      case HouseAdOutcome::Dismissed: return report(VideoShowResult::Failed);
    }
  });
}
}  // namespace

bool VideoAdNetwork::IsSupported() { return true; }

bool VideoAdNetwork::IsInitialized() { return Now() >= gVideo.initializedAt; }

void VideoAdNetwork::Initialize(const std::string& gameId) {
  if (gameId.empty()) {
    Log::Error("video network: initialise without a game id; the network stays off");
    return;
  }
  // Only the first accepted id counts; a repeated call neither changes it nor restarts the delay.
  if (gVideo.gameId) {
    Debug("already initialising with \"" + *gVideo.gameId + "\"");
    return;
  }
  gVideo.gameId = gameId;
  gVideo.initializedAt = CompletionFromNow();
  // The first ad is there the moment initialisation completes.
  gVideo.filledAt = gVideo.initializedAt;
}

void VideoAdNetwork::SetDebugMode(bool debug) { gVideo.debug = debug; }

bool VideoAdNetwork::IsReady(const std::string& placementId) {
  const bool ready = Filled();
  Debug("placement \"" + placementId + "\" ready: " + (ready ? "yes" : "no"));
  return ready;
}

bool VideoAdNetwork::IsReady() { return IsReady(kDefaultPlacement); }

// An interstitial card on screen does not count as a showing video.
bool VideoAdNetwork::IsShowing() {
  const HouseAdCard* card = HouseAdCard::Current();
  return card && card->kind() == HouseAdKind::Video;
}

void VideoAdNetwork::Show(const std::string& placementId) { StartShow(placementId, nullptr); }

void VideoAdNetwork::Show(const std::string& placementId, const VideoShowOptions& options) {
  StartShow(placementId, options.resultCallback);
}

// Turns debug logging off too.
void VideoAdNetwork::Reset() { gVideo = VideoState{}; }

}  // namespace platform::adnet
