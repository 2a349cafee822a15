// The house-ad card says that it is an advertisement, and every button on it does something:
// each one, on each kind of card, ends the card with its outcome; following the ad also tells
// the network.
#include <gtest/gtest.h>

#include <optional>

#include "AdsFixture.h"
#include "ads/AddAdProviders.h"
#include "platform/adnetworks/HouseAdCard.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace {

using platform::adnet::HouseAdCard;
using platform::adnet::HouseAdKind;
using platform::adnet::HouseAdOutcome;

class HouseAdCardTest : public ads_test::AdsTest {
 protected:
  void TearDown() override {
    platform::System::SetLanguageOverride(std::nullopt);
    AdsTest::TearDown();
  }
  // The ids of the buttons a player can press on the card now.
  static std::vector<std::string> ButtonsOnScreen() {
    std::vector<std::string> ids;
    for (const auto& item : platform::BuildDrawList())
      if (auto* button = item.graphic->gameObject()->GetComponent<platform::Button>();
          button && button->targetGraphic.get() == item.graphic)
        ids.push_back(button->id);
    return ids;
  }
  static std::string Tag() {
    HouseAdCard* card = HouseAdCard::Current();
    auto* tag = card ? card->gameObject()->FindDeep("AdTag") : nullptr;
    auto* label = tag ? tag->GetComponentInChildren<platform::Label>() : nullptr;
    return label ? label->text : "";
  }
};

TEST_F(HouseAdCardTest, EveryButtonOnTheCardEndsItWithItsOutcome) {
  struct Case {
    HouseAdKind kind;
    int waitFrames;  // before the press
    const char* button;
    HouseAdOutcome outcome;
    bool followed;
  };
  const int countdown = static_cast<int>(HouseAdCard::kCountdownSeconds * 60) + 2;
  const Case cases[] = {
      {HouseAdKind::Video, 1, "AdSkip", HouseAdOutcome::Skipped, false},
      {HouseAdKind::Video, 1, "AdPlay", HouseAdOutcome::Skipped, true},
      {HouseAdKind::Video, countdown, "AdClose", HouseAdOutcome::Finished, false},
      {HouseAdKind::Video, countdown, "AdPlay", HouseAdOutcome::Finished, true},
      {HouseAdKind::Interstitial, 1, "AdClose", HouseAdOutcome::Finished, false},
      {HouseAdKind::Interstitial, 1, "AdPlay", HouseAdOutcome::Finished, true},
  };
  for (const Case& c : cases) {
    std::optional<HouseAdOutcome> outcome;
    bool followed = false;
    ASSERT_NE(HouseAdCard::Open(
                  c.kind, [&](HouseAdOutcome o) { outcome = o; }, [&] { followed = true; }),
              nullptr);
    Frames(c.waitFrames);
    const auto buttons = ButtonsOnScreen();
    ASSERT_NE(std::find(buttons.begin(), buttons.end(), c.button), buttons.end()) << c.button;
    // Only the card's own buttons can be pressed, and each of them is a case of this table.
    for (const auto& id : buttons) EXPECT_TRUE(id == "AdSkip" || id == "AdClose" || id == "AdPlay") << id;
    platform::EventSystem::Get().QueueTap(
        platform::EventSystem::CenterOf(*platform::EventSystem::Get().FindButton(c.button)));
    Frames(2);
    EXPECT_EQ(outcome, c.outcome) << c.button;
    EXPECT_EQ(followed, c.followed) << c.button;
    EXPECT_EQ(HouseAdCard::Current(), nullptr) << c.button;
  }
}

TEST_F(HouseAdCardTest, TheCardSaysItIsAnAdInThePlayersLanguage) {
  platform::SceneObject* scene = world().CreateObject("Scene");
  ads::AddAdProviders(scene, {});
  for (auto [lang, tag] : {std::pair{"en", "Ad"}, std::pair{"zh", "广告"}}) {
    platform::System::SetLanguageOverride(std::string(lang));
    HouseAdCard* card = HouseAdCard::Open(HouseAdKind::Video, nullptr);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Tag(), tag) << lang;
    card->End(HouseAdOutcome::Skipped);
    Frames(1);
  }
}

}  // namespace
