/*
 * Shows a full-screen house ad over the game and reports once how it ended. Open refuses a second
 * card, creates a root object that outlives scene loads, and lets Build lay out the blocker, art,
 * tag, countdown and buttons. From then on onUpdate runs the countdown while button presses, or
 * the destruction of the object, lead to End. End is the single way out: its ended_ flag makes
 * later calls do nothing, so the end callback cannot run twice.
 */
#include "platform/adnetworks/HouseAdCard.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform::adnet {

namespace {
HouseAdSpriteSource gSpriteSource;
std::function<std::string()> gTag;
int gShownCount = 0;
Ref<HouseAdCard> gCurrent;

constexpr Vec2 kCardSize{720, 1000};
constexpr Vec2 kButtonSize{120, 120};
// A finger's size on the smallest phones: 44 pixels where a unit is a third of a pixel.
constexpr Vec2 kTouchSize{132, 132};
constexpr float kButtonInset = 80;
// The play button drawn on the card's art, from the card's centre.
constexpr Vec2 kPlayButtonAt{0, -380};
constexpr Vec2 kPlayButtonSize{420, 140};

// Null when no source is installed as well as when the source has no such sprite; AddArt then
// draws its plain rectangle.
SpritePtr FindSprite(const std::string& name) { return gSpriteSource ? gSpriteSource(name) : nullptr; }

// An image with the named sprite, or a rectangle in `fallback` with `fallbackText` over it.
Image* AddArt(SceneObject* obj, const std::string& spriteName, Color fallback, const std::string& fallbackText) {
  auto* image = obj->AddComponent<Image>();
  image->sprite = FindSprite(spriteName);
  if (image->sprite) return image;
  image->color = fallback;
  if (fallbackText.empty()) return image;
  auto* text = World::Get().CreateObject("Text", obj);
  text->Stretch();
  auto* label = text->AddComponent<Label>();
  label->text = fallbackText;
  label->fontSize = 44;
  label->bold = true;
  return image;
}

SceneObject* AddButton(SceneObject* card, const char* id, const std::string& spriteName, Color fallback,
                       const std::string& fallbackText, std::function<void()> onClick) {
  auto* obj = World::Get().CreateObject(id, card);
  // Anchored to the card's top right corner. Skip and close both land on this same spot, so only
  // one of them may be active at a time.
  obj->anchorMin = obj->anchorMax = {1, 1};
  obj->sizeDelta = kButtonSize;
  obj->anchoredPosition = {-kButtonInset, -kButtonInset};
  Image* image = AddArt(obj, spriteName, fallback, fallbackText);
  auto* button = obj->AddComponent<Button>();
  button->id = id;
  // Larger than the drawn button: 132 against 120 units.
  button->touchSize = kTouchSize;
  button->targetGraphic = Ref<Graphic>(image);
  button->AddListener(std::move(onClick));
  return obj;
}
}  // namespace

void SetHouseAdSpriteSource(HouseAdSpriteSource source) { gSpriteSource = std::move(source); }
void SetHouseAdTag(std::function<std::string()> text) { gTag = std::move(text); }

HouseAdCard* HouseAdCard::Current() {
  HouseAdCard* card = gCurrent.get();
  // An ended card lives on until the end of the frame but no longer counts as current, so an end
  // callback can open the next card straight away.
  return card && !card->ended_ ? card : nullptr;
}

int HouseAdCard::ShownCount() { return gShownCount; }
void HouseAdCard::ResetCount() { gShownCount = 0; }

// Returns null when a card is already up, and then onEnd is never called, so the caller must
// handle that case itself.
HouseAdCard* HouseAdCard::Open(HouseAdKind kind, EndFn onEnd, std::function<void()> onCardPressed) {
  if (Current()) {
    Log::Error("house ad: a card is already on screen; the new one is not opened");
    return nullptr;
  }
  auto& world = World::Get();
  SceneObject* root = world.CreateObject("HouseAd");
  // An ad lies above the game, not in its scene: a scene load underneath must not remove it.
  world.KeepAcrossScenes(root);
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  auto* card = root->AddComponent<HouseAdCard>();
  card->kind_ = kind;
  card->onEnd_ = std::move(onEnd);
  card->onCardPressed_ = std::move(onCardPressed);
  // Build reads kind_ to choose the buttons, so the kind has to be set before this.
  card->Build();
  gCurrent = Ref<HouseAdCard>(card);
  ++gShownCount;
  return card;
}

void HouseAdCard::Build() {
  auto& world = World::Get();
  SceneObject* root = gameObject();

  SceneObject* blocker = world.CreateObject("Blocker", root);
  blocker->Stretch();
  blocker->AddComponent<Image>()->color = Color{0, 0, 0, 0.8f};  // takes every press

  SceneObject* card = world.CreateObject("Card", root);
  card->sizeDelta = kCardSize;
  Image* cardImage = AddArt(card, "HouseAdCard", Color::Hex(0xf3e2c0), "Dumpling Steamer");
  // The listeners go through this reference and test it instead of capturing a bare this, so a
  // press that finds no card does nothing.
  Ref<HouseAdCard> self(this);

  // Over the play button of the art (or standing in for it without art).
  SceneObject* play = world.CreateObject(kPlayButtonId, card);
  play->sizeDelta = kPlayButtonSize;
  play->anchoredPosition = kPlayButtonAt;
  auto* playImage = play->AddComponent<Image>();
  // With art the image is fully transparent, so the button painted on the card shows through while
  // this one takes the press.
  playImage->color = cardImage->sprite ? Color{1, 1, 1, 0} : Color::Hex(0x6db33f);
  auto* playButton = play->AddComponent<Button>();
  playButton->id = kPlayButtonId;
  playButton->targetGraphic = Ref<Graphic>(playImage);
  playButton->AddListener([self] {
    if (HouseAdCard* c = self.get()) c->Follow();
  });

  // The tag: what this card is, in the top middle.
  SceneObject* tag = world.CreateObject("AdTag", card);
  tag->anchorMin = tag->anchorMax = {0.5f, 1};
  tag->sizeDelta = {150, 64};
  tag->anchoredPosition = {0, -62};
  tag->AddComponent<Image>()->color = Color::Hex(0x2a211d, 0.85f);
  SceneObject* tagText = world.CreateObject("Text", tag);
  tagText->Stretch();
  auto* tagLabel = tagText->AddComponent<Label>();
  // Read once here, so a change of language does not reach a card that is already open.
  tagLabel->text = gTag ? gTag() : "Ad";
  tagLabel->fontSize = 36;
  tagLabel->bold = true;
  tagLabel->color = Color::Hex(0xfff3dc);

  SceneObject* countdown = world.CreateObject("Countdown", card);
  countdown->anchorMin = countdown->anchorMax = {0, 1};
  countdown->sizeDelta = {160, 100};
  countdown->anchoredPosition = {110, -80};
  auto* label = countdown->AddComponent<Label>();
  label->fontSize = 56;
  label->bold = true;
  label->outline = 3;
  countdownTxt_ = Ref<Label>(label);

  if (kind_ == HouseAdKind::Video)
    skipBtn_ = Ref<SceneObject>(AddButton(card, kSkipButtonId, "BtnSkip", Color::Hex(0x3a3430), ">>", [self] {
      if (HouseAdCard* c = self.get()) c->End(HouseAdOutcome::Skipped);
    }));
  closeBtn_ = Ref<SceneObject>(AddButton(card, kCloseButtonId, "BtnClose", Color::Hex(0xc8372d), "X", [self] {
    if (HouseAdCard* c = self.get()) c->End(HouseAdOutcome::Finished);
  }));
  // A video starts with only skip showing; onUpdate swaps the two when the time runs out. Other
  // kinds can be closed from the start.
  if (kind_ == HouseAdKind::Video) closeBtn_->SetActive(false);
  RefreshCountdown();
}

// The press callback runs before the end callback. Following a video with 3 seconds left ends it
// as Skipped, and at 0 as Finished; other kinds count as Finished at once.
void HouseAdCard::Follow() {
  if (ended_) return;
  if (onCardPressed_) onCardPressed_();
  End(kind_ == HouseAdKind::Video && remaining_ > 0 ? HouseAdOutcome::Skipped : HouseAdOutcome::Finished);
}

void HouseAdCard::RefreshCountdown() {
  if (Label* label = countdownTxt_.get())
    label->text = remaining_ > 0 ? std::to_string(static_cast<int>(std::ceil(remaining_))) : std::string();
}

void HouseAdCard::onUpdate() {
  // Once the time is used up this returns early, so the swap of buttons below happens a single
  // time.
  if (ended_ || remaining_ <= 0) return;
  remaining_ -= Time::deltaTime();
  if (remaining_ <= 0) {
    remaining_ = 0;
    // A video watched to its end may be closed; skipping no longer applies.
    if (kind_ == HouseAdKind::Video) {
      if (SceneObject* skip = skipBtn_.get()) skip->SetActive(false);
      if (SceneObject* close = closeBtn_.get()) close->SetActive(true);
    }
  }
  RefreshCountdown();
}

void HouseAdCard::End(HouseAdOutcome outcome) {
  if (ended_) return;
  // Set before the callback and the destruction, since either can lead back into End, through
  // onDestroy for one.
  ended_ = true;
  // Moved into a local so that the callback no longer depends on the card's member while it runs.
  // The member is cleared explicitly because a moved-from std::function has an unspecified state.
  EndFn onEnd = std::move(onEnd_);
  onEnd_ = nullptr;
  // Waits for the end of the frame because End is often reached from a listener on one of the
  // card's own buttons. Dismissed means the object is already being destroyed, so it is not asked
  // for again.
  if (gameObject() && outcome != HouseAdOutcome::Dismissed) World::Get().DestroyAtEndOfFrame(gameObject());
  if (onEnd) onEnd(outcome);
}

// Lets the caller hear of a card that was removed from outside; after an ordinary end this does
// nothing.
void HouseAdCard::onDestroy() { End(HouseAdOutcome::Dismissed); }

}  // namespace platform::adnet
