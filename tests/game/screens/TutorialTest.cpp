// The tutorial: the walk-through of an Easy game through the driver, what other games see of
// it, and the timed steps of the step items.
#include "ScreensFixture.h"
#include "game/screens/QX003NoviceStepItem.h"
#include "game/screens/QX03NovicePanel.h"
#include "platform/tween/Tween.h"

namespace {

using screenstest::json;

class Tutorial : public screenstest::ScreensTest {
 protected:
  struct Where {
    int index, step;
    json visibleStep;
  };
  void ExpectAt(const Where& want, const std::string& after) {
    const json s = State();
    EXPECT_EQ(s["novice"]["index"], want.index) << after;
    EXPECT_EQ(s["novice"]["step"], want.step) << after;
    EXPECT_EQ(s["novice"]["visibleStep"], want.visibleStep) << after;
  }
  static screens::QX03NovicePanel* novice() { return hub()->novicePanel.get(); }
  // Visible step items of both lists.
  static int VisibleSteps() {
    int visible = 0;
    for (const auto* list : {&novice()->stepItemList, &novice()->stepItemList2})
      for (const auto& item : *list) visible += item->gameObject()->activeInHierarchy() ? 1 : 0;
    return visible;
  }
};

TEST_F(Tutorial, AnEasyGameWalksThroughBothListsThenANormalGameShowsNoHint) {
  Run("press Start\nframes 2\npress Diff01\nwait 0.5");
  ExpectAt({0, 0, 0}, "set-up");
  EXPECT_EQ(novice()->step01_01Txt->text, "Press Next button to decrease the countdown of all ingredients by 1.");
  const Where afterNext[] = {{0, 1, 1}, {0, 2, 2}, {0, 3, 3}, {1, -1, nullptr}};
  for (const Where& want : afterNext) {
    Run("press Next\nwait 0.4");
    ExpectAt(want, "Next");
    EXPECT_LE(VisibleSteps(), 1);
  }
  // The first customer is served; the second deal brings the second list.
  Run("wait 8");
  ExpectAt({1, 0, 0}, "second deal");
  Run("press Arrow0\nwait 0.4");
  ExpectAt({1, 1, 1}, "first arrow");
  Run("press Arrow0\nwait 8");
  ExpectAt({1, 2, nullptr}, "second arrow");
  ASSERT_EQ(State()["panels"]["result"], true);

  // On to a Normal game: no hint on screen, and its steps leave the tutorial alone.
  Run("press ResultNext\nframes 2\npress Diff02\nwait 1");
  json s = State();
  EXPECT_EQ(s["nowDiff"], 2);
  EXPECT_EQ(s["panels"]["novice"], false);
  EXPECT_EQ(VisibleSteps(), 0);
  Run("press Next\nwait 0.4\npress Arrow1\nwait 0.4");
  s = State();
  EXPECT_EQ(s["panels"]["novice"], false);
  EXPECT_EQ(s["novice"]["index"], 1);
  EXPECT_EQ(s["novice"]["step"], 2);
}

TEST_F(Tutorial, LeavingOrRestartingHidesTheHintOnView) {
  Run("press Start\nframes 2\npress Diff01\nwait 0.5\npress Next\nwait 0.4");
  ExpectAt({0, 1, 1}, "one step in");
  Run("press Home\nframes 2");
  EXPECT_EQ(State()["panels"]["novice"], false);
  EXPECT_EQ(VisibleSteps(), 0);

  // A fresh Easy game starts over with only the first hint on view.
  Run("press Start\nframes 2\npress Diff01\nwait 0.5\npress Next\nwait 0.4\npress Next\nwait 0.4");
  ExpectAt({0, 2, 2}, "two steps in");
  Run("press Restart\nframes 1\npress MsgEnter\nwait 0.6");
  ExpectAt({0, 0, 0}, "restart");
  EXPECT_EQ(VisibleSteps(), 1);
}

TEST_F(Tutorial, EveryHintPointsAtWhatItExplainsWithoutTakingPresses) {
  // Rings: Next, the first piece, the second piece, the row where both meet, then lane 0's arrow twice.
  const auto centreOf = [](const platform::SceneObject* o) { return o->LocalToWorld().Apply({0, 0}); };
  const auto& first = novice()->stepItemList;
  const auto& second = novice()->stepItemList2;
  ASSERT_EQ(first.size(), 4u);
  ASSERT_EQ(second.size(), 2u);
  const platform::SceneObject* next = platform::EventSystem::Get().FindButton("Next")->gameObject();
  const platform::SceneObject* arrow = board()->btnList[0]->gameObject();
  const auto ring = [&](const platform::Ref<screens::QX003NoviceStepItem>& step) {
    return centreOf(step->gameObject()->Find("Ring"));
  };
  const auto near = [](platform::Vec2 a, platform::Vec2 b) {
    return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1;
  };
  EXPECT_TRUE(near(ring(first[0]), centreOf(next)));
  EXPECT_TRUE(near(ring(second[0]), centreOf(arrow)));
  EXPECT_TRUE(near(ring(second[1]), centreOf(arrow)));

  Run("press Start\nframes 2\npress Diff01\nwait 0.5");
  EXPECT_TRUE(near(ring(first[1]), centreOf(board()->itemList[0]->gameObject())));
  Run("press Next\nwait 0.4\npress Next\nwait 0.4");
  EXPECT_TRUE(near(ring(first[2]), centreOf(board()->itemList[1]->gameObject())));

  // Nothing of the overlay takes a press: Next, under the first hint, still steps the board.
  for (const auto* list : {&first, &second})
    for (const auto& step : *list) {
      std::vector<platform::Graphic*> graphics;
      step->gameObject()->GetComponentsInChildren(graphics, true);
      for (const platform::Graphic* g : graphics) EXPECT_FALSE(g->raycastTarget) << g->gameObject()->Path();
    }
  // Every label of the hints belongs to the step its name gives it.
  const std::pair<const platform::Ref<platform::Label>*, const platform::Ref<screens::QX003NoviceStepItem>*> owners[] =
      {{&novice()->step01_01Txt, &first[0]},    {&novice()->step01_02_1Txt, &first[1]},
       {&novice()->step01_02_2Txt, &first[1]},  {&novice()->step01_03_1Txt, &first[2]},
       {&novice()->step01_03_2Txt, &first[2]},  {&novice()->step01_04_1Txt, &first[3]},
       {&novice()->step01_04_2Txt, &first[3]},  {&novice()->step02_01_1Txt, &second[0]},
       {&novice()->step02_01_2Txt, &second[0]}, {&novice()->step02_02_1Txt, &second[1]}};
  for (const auto& [label, owner] : owners) {
    ASSERT_TRUE(*label);
    const platform::SceneObject* o = (*label)->gameObject();
    while (o && o != (*owner)->gameObject()) o = o->parent();
    EXPECT_NE(o, nullptr) << (*label)->gameObject()->Path();
  }
}

// A tutorial of three timed or untimed steps outside the scene, under the scene's game manager.
class TimedSteps : public screenstest::ScreensTest {
 protected:
  screens::QX03NovicePanel* panel = nullptr;
  std::vector<screens::QX003NoviceStepItem*> steps;

  void SetUp() override {
    ScreensTest::SetUp();
    auto& world = platform::World::Get();
    platform::SceneObject* root = world.CreateObject("Tutorial");
    panel = root->AddComponent<screens::QX03NovicePanel>();
    // The panel writes its step texts when it starts.
    using Panel = screens::QX03NovicePanel;
    for (auto text : {&Panel::step01_01Txt, &Panel::step01_02_1Txt, &Panel::step01_02_2Txt, &Panel::step01_03_1Txt,
                      &Panel::step01_03_2Txt, &Panel::step01_04_1Txt, &Panel::step01_04_2Txt, &Panel::step02_01_1Txt,
                      &Panel::step02_01_2Txt, &Panel::step02_02_1Txt})
      panel->*text = platform::Ref<platform::Label>(world.CreateObject("Text", root)->AddComponent<platform::Label>());
    for (int i = 0; i < 3; ++i) {
      auto* step = world.CreateObject("Step" + std::to_string(i), root)->AddComponent<screens::QX003NoviceStepItem>();
      step->isAutoStep = i == 0;
      step->waitTime = 1.0f;
      step->gameObject()->SetActive(false);
      steps.push_back(step);
      panel->stepItemList.emplace_back(step);
    }
    hub()->novicePanel = platform::Ref<screens::QX03NovicePanel>(panel);
  }
};

TEST_F(TimedSteps, ATimedStepMovesOnAfterItsWaitAndAHiddenOneStillDoes) {
  panel->OnShow();
  Run("wait 0.9");
  EXPECT_EQ(panel->step, 0);
  Run("wait 0.2");
  EXPECT_EQ(panel->step, 1);
  EXPECT_FALSE(steps[0]->gameObject()->activeSelf());
  EXPECT_TRUE(steps[1]->gameObject()->activeSelf());

  // Moved on by the player before the wait is over: the wait still moves it on once more.
  panel->OnShow();
  panel->OnNextStep();
  EXPECT_EQ(panel->step, 1);
  Run("wait 1.1");
  EXPECT_EQ(panel->step, 2);
}

TEST_F(TimedSteps, ShowingAStepAgainStartsItsWaitOverAndANewTutorialDropsIt) {
  panel->OnShow();
  Run("wait 0.6");
  steps[0]->OnShow();  // the wait begins again
  Run("wait 0.6");
  EXPECT_EQ(panel->step, 0);
  Run("wait 0.5");
  EXPECT_EQ(panel->step, 1);

  // A new tutorial begun while the last one's wait runs: only the new wait counts.
  panel->OnShow();
  Run("wait 0.5");
  panel->OnShow();
  Run("wait 0.7");
  EXPECT_EQ(panel->step, 0);
  Run("wait 0.4");
  EXPECT_EQ(panel->step, 1);
}

TEST_F(TimedSteps, AnEmptySecondListEndsTheTutorialWithALogLine) {
  panel->OnShow();
  for (int i = 0; i < 3; ++i) panel->OnNextStep();
  EXPECT_EQ(panel->index, 1);
  EXPECT_EQ(panel->step, -1);
  panel->OnNextStep();
  EXPECT_EQ(panel->step, 0);
  platform::LogCapture log;
  panel->OnNextStep();
  EXPECT_EQ(panel->step, 0);
  EXPECT_TRUE(log.Contains("the tutorial is at its last step"));
  // Inactive: ignored, without a line.
  log.Clear();
  panel->OnHide();
  panel->OnNextStep();
  EXPECT_FALSE(log.Contains("the tutorial is at its last step"));
}

}  // namespace
