// The panel base's hooks, the component singleton base and the hub's input gate.
#include <gtest/gtest.h>

#include "engine/util/SingleComponent.h"
#include "game/QX03Manager.h"
#include "game/screens/QX03UIBase.h"
#include "support/WorldFixture.h"
#include "vocabulary/GameDiff_QX03.h"
#include "vocabulary/GameItemType_QX03.h"
#include "vocabulary/QX03GameConfig.h"

using namespace platform;

namespace {
// Logs each hook in call order, so a test can compare the whole sequence and notice a hook that is
// missing, repeated or out of place.
class RecordingPanel : public screens::Panel<RecordingPanel> {
 public:
  std::vector<std::string> calls;
  void InitLanguage() override { calls.push_back("InitLanguage"); }
  void OnStart() override { calls.push_back("OnStart"); }
  void OnUpDate() override { calls.push_back("OnUpDate"); }
  void OnShow() override {
    // The base call comes first and has to stay: the test expects the panel to be active again
    // after OnShow, and this override itself only adds a log entry.
    QX03UIBase::OnShow();
    calls.push_back("OnShow");
  }
};

// A panel whose frame hooks are replaced by empty ones, as the message box does.
class SilentPanel : public RecordingPanel {
 protected:
  // These differ only in case from OnStart and OnUpDate above. The engine calls the lower-case
  // pair, which drives the logged hooks, so emptying it silences them all.
  void onStart() override {}
  void onUpdate() override {}
};

class Pool : public engine::SingleComponent<Pool> {};

using PanelAndHubTest = testing_support::WorldTest;
}  // namespace

TEST_F(PanelAndHubTest, PanelRunsOneTimeHooksThenUpdatesWhileShown) {
  auto* panel = world().CreateObject("panel")->AddComponent<RecordingPanel>();
  Frames(2);
  // The first frame runs the one-time hooks and already an update, the second only an update.
  // OnShow is absent because nothing called it: being created visible does not count as a show.
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"OnStart", "InitLanguage", "OnUpDate", "OnUpDate"}));
  panel->OnHide();
  Frames(2);
  // The log only grows, so an unchanged size proves that no hook ran while hidden.
  EXPECT_EQ(panel->calls.size(), 4u);
  panel->OnShow();
  Frames(1);
  // Showing again adds OnShow and one update, but does not repeat OnStart or InitLanguage.
  EXPECT_EQ(panel->calls,
            (std::vector<std::string>{"OnStart", "InitLanguage", "OnUpDate", "OnUpDate", "OnShow", "OnUpDate"}));
  EXPECT_TRUE(panel->gameObject()->activeSelf());
}

TEST_F(PanelAndHubTest, PanelWithEmptyEngineHooksGetsNoFrameCalls) {
  auto* panel = world().CreateObject("box")->AddComponent<SilentPanel>();
  Frames(3);
  EXPECT_TRUE(panel->calls.empty());
}

TEST_F(PanelAndHubTest, SingleComponentMakesOneSharedInstance) {
  Pool* first = Pool::GetInstance();
  EXPECT_EQ(Pool::GetInstance(), first);
  SceneObject* holder = world().Find("SingleComponent");
  ASSERT_NE(holder, nullptr);
  // One child after two GetInstance calls: the second call reused the object.
  EXPECT_EQ(holder->childCount(), 1);
  EXPECT_EQ(first->gameObject()->name(), "Pool");
  EXPECT_FALSE(Pool::IsNUll());
  first->Destroy();
  // No frame has run since Destroy, so the instance must count as gone at once; the next
  // GetInstance then makes a new one under the same holder.
  EXPECT_TRUE(Pool::IsNUll());
  Pool* second = Pool::GetInstance();
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(world().Find("SingleComponent"), holder);
  // The last one created wins.
  Pool* third = world().CreateObject("another")->AddComponent<Pool>();
  EXPECT_EQ(Pool::GetInstance(), third);
}

TEST_F(PanelAndHubTest, InputGateOpensOnlyWithNoHolds) {
  auto* hub = world().CreateObject("hub")->AddComponent<game::QX03Manager>();
  EXPECT_EQ(game::QX03Manager::Instance(), hub);
  EXPECT_TRUE(hub->isClick());
  hub->AddNum();
  hub->AddNum();
  // Capture starts before isClick because the refusal itself writes the message with the count.
  LogCapture log;
  EXPECT_FALSE(hub->isClick());
  EXPECT_TRUE(log.Contains("Holds outstanding: 2"));
  // Holds are counted, not flagged, so two AddNum calls need two RemoveNum calls before the gate
  // opens.
  hub->RemoveNum();
  hub->RemoveNum();
  EXPECT_TRUE(hub->isClick());
}

TEST_F(PanelAndHubTest, GameVocabulary) {
  using game::GameDiff_QX03;
  EXPECT_EQ(game::DiffName(GameDiff_QX03::Diff01), "Diff01");
  EXPECT_EQ(game::DiffName(GameDiff_QX03::Diff07), "Diff07");
  EXPECT_EQ(game::DiffTitleKey(GameDiff_QX03::Diff05), "普通模式(无尽)");
  EXPECT_TRUE(game::IsEndless(GameDiff_QX03::Diff06));
  EXPECT_FALSE(game::IsEndless(GameDiff_QX03::Diff04));
  const int steps[] = {2, 3, 4, 5, 6, 4, 6, 3, 6, 5, 5, 2, 5, 6};
  const int scores[] = {40, 5, 10, 20, 30, 20, 60, 10, 60, 40, 40, 80, 20, 30};
  // Kinds count from 1 and the tables from 0, hence k - 1: kind 12 takes 2 steps and scores 80. A
  // new kind needs an entry in both tables as well as a higher bound here.
  for (int k = 1; k <= 14; ++k) {
    auto info = game::InfoOf(static_cast<game::GameItemType_QX03>(k));
    EXPECT_EQ(info.stepNum, steps[k - 1]) << k;
    EXPECT_EQ(info.score, scores[k - 1]) << k;
  }
  EXPECT_EQ(game::QX03GameConfig::moveStep, 136.0f);
  EXPECT_EQ(game::QX03GameConfig::lockLine, 5.0f);
  EXPECT_EQ(game::QX03GameConfig::changeStateStep, 5.0f);
}
