/*
 * Checks how a click on an ADButton becomes an ad show and then an onComplete or onError event.
 * The fixture wires a manager, its message box and a button that carries the component, and counts
 * both events. Tests register a ScriptedAd with the static AdsManager, click, and compare the
 * number of shows, the event counts and whether the message box is active.
 */
#include <memory>

#include "AdsFixture.h"
#include "ads/ADButton.h"
#include "ads/IAd.h"
#include "game/QX03Manager.h"
#include "game/screens/QX03MessageBox.h"
#include "platform/System.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace {
using ads::AdShowResult;

// A provider that is always ready and reports a fixed outcome; counts its shows.
class ScriptedAd : public ads::IAd {
 public:
  explicit ScriptedAd(AdShowResult outcome) : outcome_(outcome) {}
  int OrderId() const override { return 0; }
  void Show(ads::AdShowCallback closeCallBack) override {
    ++shows;
    // The outcome is reported inside Show, so a test can check its counters right after Click
    // without running a frame.
    if (closeCallBack) closeCallBack(outcome_);
  }
  ads::AdsManager::AdsType AdType() const override { return ads::AdsManager::AdsType::VIDEO_AD; }
  bool IsReady() override { return true; }
  int shows = 0;

 private:
  AdShowResult outcome_;
};

class ADButtonTest : public ads_test::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    platform::System::SetLanguageOverride("zh-Hans");
    auto* hub = world().CreateObject("Manager");
    auto* manager = hub->AddComponent<game::QX03Manager>();
    auto* boxObj = world().CreateObject("MessageBox", hub);
    // Hidden from the start, so that finding it active later shows that the click opened it.
    boxObj->SetActive(false);
    box = boxObj->AddComponent<screens::QX03MessageBox>();
    const auto label = [&](const char* name) {
      return platform::Ref<platform::Label>(world().CreateObject(name, boxObj)->AddComponent<platform::Label>());
    };
    const auto boxButton = [&](const char* name) {
      return platform::Ref<platform::Button>(world().CreateObject(name, boxObj)->AddComponent<platform::Button>());
    };
    box->msgTxt = label("Msg");
    box->okBtn = boxButton("MsgOK");
    box->enterBtn = boxButton("MsgEnter");
    box->cancelBtn = boxButton("MsgCancel");
    box->okTxt = label("OKText");
    box->enterTxt = label("EnterText");
    box->celTxt = label("CancelText");
    manager->messageBox = platform::Ref<screens::QX03MessageBox>(box);

    auto* buttonObj = world().CreateObject("AdBtn", hub);
    buttonObj->AddComponent<platform::Image>();
    button = buttonObj->AddComponent<platform::Button>();
    adButton = buttonObj->AddComponent<ads::ADButton>();
    adButton->onComplete = [this] { ++completes; };
    adButton->onError = [this] { ++errors; };
    // One frame lets the new components start before a test clicks.
    Frames(1);
  }
  void TearDown() override {
    // The override is global and would otherwise carry over into later tests.
    platform::System::SetLanguageOverride(std::nullopt);
    AdsTest::TearDown();
  }
  screens::QX03MessageBox* box = nullptr;
  platform::Button* button = nullptr;
  ads::ADButton* adButton = nullptr;
  int completes = 0, errors = 0;
};

TEST_F(ADButtonTest, NothingReadySaysSoAndShowsNothing) {
  button->Click();
  EXPECT_TRUE(box->gameObject()->activeSelf());
  // The expected wording depends on the zh-Hans override made in SetUp.
  EXPECT_EQ(box->msgTxt->text, "没有广告!");
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(errors, 1);
}

TEST_F(ADButtonTest, OutcomeOfTheShowReachesTheSceneEvents) {
  struct Case {
    AdShowResult outcome;
    int completes, errors;
    bool message;
  };
  // A skipped show counts as completed, just like a finished one; only Failed raises the error
  // event and opens the message box.
  const Case cases[] = {
      {AdShowResult::Skipped, 1, 0, false}, {AdShowResult::Finished, 1, 0, false}, {AdShowResult::Failed, 0, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    // Empties the registry, so the provider of the previous case cannot answer this click in place
    // of the new one.
    ads::AdsManager::Destroy();
    completes = errors = 0;
    box->gameObject()->SetActive(false);
    auto ad = std::make_shared<ScriptedAd>(c.outcome);
    ads::AdsManager::AddIAd(ad);
    button->Click();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(box->gameObject()->activeSelf(), c.message);
  }
}

TEST_F(ADButtonTest, ForceLiftsTheNoAdsFlag) {
  // A ready provider is registered below, so the zero shows after the first click come from this
  // flag.
  ads::AdsManager::IsNoAds(true);
  auto ad = std::make_shared<ScriptedAd>(AdShowResult::Finished);
  ads::AdsManager::AddIAd(ad);
  button->Click();
  EXPECT_EQ(ad->shows, 0);
  adButton->isForce = true;
  button->Click();
  EXPECT_EQ(ad->shows, 1);
  // The count covers both clicks, so 1 also proves that the blocked click reported no completion.
  EXPECT_EQ(completes, 1);
}

}  // namespace
