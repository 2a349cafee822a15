#pragma once
// Stand-in for the video ad network's SDK: the operations the video provider calls, no more.
// Every placement fills once the SDK is initialised and the load delay has passed, and fills
// again after each show. A shown video is a house-ad card (see HouseAdCard.h).
#include <functional>
#include <string>

namespace platform::adnet {

// Outcome of a shown video, in the order of the game's own outcome type.
enum class VideoShowResult { Failed = 0, Skipped = 1, Finished = 2 };

struct VideoShowOptions {
  std::function<void(VideoShowResult)> resultCallback;
};

class VideoAdNetwork {
 public:
  static constexpr const char* kDefaultPlacement = "defaultVideo";

  static bool IsSupported();
  static bool IsInitialized();
  // Starts initialisation; it completes after the mode's delay (never in off mode).
  static void Initialize(const std::string& gameId);
  static void SetDebugMode(bool debug);
  static bool IsReady(const std::string& placementId);
  static bool IsReady();  // the default placement
  static bool IsShowing();
  static void Show(const std::string& placementId);
  // The result callback is called once, when the video ends (or at once with Failed).
  static void Show(const std::string& placementId, const VideoShowOptions& options);

  static void Reset();  // uninitialised, nothing filled (tests)
};

}  // namespace platform::adnet
