#pragma once
// The house-ad card: what a stand-in ad network puts on screen when it shows an ad. A canvas
// above every other canvas with a full-screen blocker (nothing beneath gets a press), a card
// with a tag that says it is an advertisement, a countdown, and the buttons `AdSkip` / `AdClose`:
//   video         AdSkip from the start, AdClose (instead) once the countdown has run out;
//   interstitial  AdClose from the start.
// The card's play button `AdPlay` stands for following the ad out of the game: the network hears
// of it, and the card closes as the player would find it closed on coming back (a video
// counts as skipped until its countdown has run out). It is the card's only other button.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace platform::adnet {

enum class HouseAdKind { Video, Interstitial };
// Dismissed: the card went away without the player (its object was destroyed).
enum class HouseAdOutcome { Skipped, Finished, Dismissed };

// Where the card finds its art ("HouseAdCard", "BtnSkip", "BtnClose"); without a source, or
// when a name is missing, plain coloured rectangles with text stand in.
using HouseAdSpriteSource = std::function<SpritePtr(const std::string& name)>;
void SetHouseAdSpriteSource(HouseAdSpriteSource source);
// The text of the card's advertisement tag in the player's language, asked for each card ("Ad"
// until set).
void SetHouseAdTag(std::function<std::string()> text);

class HouseAdCard : public Behaviour<HouseAdCard> {
 public:
  static constexpr float kCountdownSeconds = 5.0f;
  static constexpr int kSortingOrder = 1000;
  static constexpr const char* kSkipButtonId = "AdSkip";
  static constexpr const char* kCloseButtonId = "AdClose";
  static constexpr const char* kPlayButtonId = "AdPlay";

  using EndFn = std::function<void(HouseAdOutcome)>;
  // Puts a card on screen; `onEnd` runs once when it ends, `onCardPressed` when the player
  // follows the ad (before the card ends).
  static HouseAdCard* Open(HouseAdKind kind, EndFn onEnd, std::function<void()> onCardPressed = nullptr);
  // The card on screen, or none.
  static HouseAdCard* Current();
  static int ShownCount();
  static void ResetCount();

  HouseAdKind kind() const { return kind_; }
  float remainingSeconds() const { return remaining_; }
  // Ends the card as a press of AdSkip (Skipped) or AdClose (Finished) does.
  void End(HouseAdOutcome outcome);

  void onUpdate() override;
  void onDestroy() override;

 private:
  void Build();
  void RefreshCountdown();
  void Follow();

  HouseAdKind kind_ = HouseAdKind::Video;
  EndFn onEnd_;
  std::function<void()> onCardPressed_;
  float remaining_ = kCountdownSeconds;
  bool ended_ = false;
  Ref<Label> countdownTxt_;
  Ref<SceneObject> skipBtn_;
  Ref<SceneObject> closeBtn_;
};

}  // namespace platform::adnet
