// The hint bulb: the shortest plan's first press pulses and its length is said; three free hints
// a game, then the ad button offers one more for a video; no plan in time keeps the hint.
#include "game/QX03GameHint.h"
#include "game/support/GameFixture.h"
#include "platform/adnetworks/AdNetworkSettings.h"

namespace {

using game::GameDiff_QX03;

class Hint : public gametest::GameScene {
 protected:
  void SetUp() override {
    platform::adnet::ResetAdNetworks();
    GameScene::SetUp();
  }
  void TearDown() override {
    GameScene::TearDown();
    platform::adnet::ResetAdNetworks();
  }
  static game::QX03GameHint* hint() { return board()->hint.get(); }
  static std::string Tip() { return hint()->tipObj->activeSelf() ? hint()->tipTxt->text : ""; }
  static float ScaleOf(const std::string& id) {
    platform::EventSystem::Lookup found;
    return platform::EventSystem::Get().FindButton(id, &found)->gameObject()->localScale.x;
  }
};

TEST_F(Hint, TheTutorialDealAnswersOneArrowPressWhichPulses) {
  Start(GameDiff_QX03::Diff01);
  // While the tutorial shows a step the bulb hides: the tutorial is the guide there.
  EXPECT_FALSE(Press("Hint"));
  hub()->novicePanel->OnHide();
  Frames(1);
  ASSERT_TRUE(Press("Hint"));
  EXPECT_EQ(Tip(), "1 move");
  EXPECT_EQ(hint()->hintsLeft, 2);
  EXPECT_EQ(hint()->countTxt->text, "2");
  Frames(10);
  EXPECT_GT(ScaleOf("Arrow0"), 1.05f);
  EXPECT_FLOAT_EQ(ScaleOf("Arrow1"), 1.0f);
  EXPECT_FLOAT_EQ(ScaleOf("Next"), 1.0f);
  // The press the hint pointed at makes the skewer.
  Step("Arrow0");
  EXPECT_EQ(hub()->score, 225);
  EXPECT_FLOAT_EQ(ScaleOf("Arrow0"), 1.0f);  // a step ends the show
  EXPECT_EQ(Tip(), "");
}

TEST_F(Hint, SaysTheLengthInTheDeviceLanguage) {
  struct Case {
    const char* lang;
    std::initializer_list<std::pair<int, int>> pieces;
    std::string tip;
  };
  const Case cases[] = {
      {"en", {{1, 0}, {5, 3}}, "2 moves"},
      {"zh", {{1, 0}, {5, 3}}, "2 步"},
      {"zh", {{1, 0}, {2, 1}}, "1 步"},
  };
  for (const Case& c : cases) {
    platform::System::SetLanguageOverride(std::string(c.lang));
    Start(GameDiff_QX03::Diff01);
    Place(c.pieces);
    hub()->novicePanel->OnHide();  // the bulb shows once no tutorial step is on view
    Frames(1);
    ASSERT_TRUE(Press("Hint"));
    EXPECT_EQ(Tip(), c.tip) << c.lang;
  }
}

// One hint is one whole plan: each next press pulses with the presses left on it, until the skewer
// is made; a press off the plan ends the guide quietly, the hint spent.
TEST_F(Hint, TheGuideFollowsThePlanPressByPress) {
  for (const bool offPlan : {false, true}) {
    Start(GameDiff_QX03::Diff02);
    Place({{1, 0}, {5, 3}, {1, 0}});
    const auto plan = game::rules::HintPlan(board()->model);
    ASSERT_TRUE(plan && plan->size() >= 2) << (plan ? plan->size() : 0);
    ASSERT_TRUE(Press("Hint"));
    for (size_t i = 0; i < plan->size(); ++i) {
      ASSERT_EQ(hint()->guide.size(), plan->size() - i);
      EXPECT_EQ(hint()->guideTxt->text, std::to_string(plan->size() - i));
      EXPECT_TRUE(hint()->guideBadge->activeInHierarchy());
      const std::string next = game::QX03GameHint::ButtonOf((*plan)[i]);
      Frames(10);
      EXPECT_GT(ScaleOf(next), 1.05f) << "press " << i << ": " << next << " pulses";
      if (offPlan && i == 1) {
        Step(next == "Next" ? "Arrow2" : "Next");
        EXPECT_TRUE(hint()->guide.empty()) << "a press off the plan ends the guide";
        EXPECT_FALSE(hint()->guideBadge->activeInHierarchy());
        EXPECT_EQ(hint()->hintsLeft, 2) << "and the hint is spent";
        break;
      }
      Step(next);
    }
    if (!offPlan) {
      EXPECT_EQ(board()->playerCmpNum, 1) << "the plan made the skewer";
      EXPECT_TRUE(hint()->guide.empty());
    }
  }
}

TEST_F(Hint, NoSkewerInTimeSaysSoAndKeepsTheHint) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 0}, {5, 3}, {5, 9}});
  SetPatience(0, 2);  // one press left: not enough
  ASSERT_TRUE(Press("Hint"));
  EXPECT_EQ(Tip(), "No skewer can be made before the customer leaves.");
  EXPECT_EQ(hint()->hintsLeft, 3);
  EXPECT_FALSE(hint()->Plan().has_value());
}

// The hint's ad button, with the stand-in networks on.
class HintWithAds : public Hint {
 protected:
  platform::adnet::AdNetworkMode AdMode() const override { return platform::adnet::AdNetworkMode::Ok; }
};

TEST_F(HintWithAds, ThreeFreeThenTheAdButtonGivesOneMoreForAVideo) {
  Frames(60);  // the stand-in video network is ready within a second
  Start(GameDiff_QX03::Diff02);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press("Hint"));
  EXPECT_EQ(hint()->hintsLeft, 0);
  EXPECT_TRUE(hint()->adObj->activeSelf());
  Frames(200);
  const std::string before = Tip();
  EXPECT_EQ(before, "");
  // The bulb is covered now: a press of it lands on the ad button.
  ASSERT_TRUE(Press("Hint"));
  Frames(5);
  ASSERT_TRUE(Press("AdSkip"));
  Frames(5);
  EXPECT_NE(Tip(), "");  // the hint the video paid for is given at once
  EXPECT_EQ(hint()->hintsLeft, 0);
  EXPECT_TRUE(hint()->adObj->activeSelf());

  // A new game has its three again.
  Step("Restart");
  ASSERT_TRUE(Press("MsgEnter"));
  Settle();
  EXPECT_EQ(hint()->hintsLeft, 3);
  EXPECT_FALSE(hint()->adObj->activeSelf());
}

TEST_F(Hint, AHintWhileThePiecesMoveOnlyClicks) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 1}, {3, 5}, {5, 9}});
  Step("Next");
  ASSERT_TRUE(Press("Next"));  // lane 0 jumps
  ASSERT_TRUE(Press("Hint"));
  EXPECT_EQ(hint()->hintsLeft, 3);
  EXPECT_EQ(Tip(), "");
}

}  // namespace
