// Component lifecycle, frame order, destruction, templates and scenes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Time.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// Builds small object trees, runs them frame by frame and compares the callbacks, references and
// times that result. Probe writes its tag and the event to the list gCalls points at, so order
// across objects can be checked with one comparison. LifecycleTest owns that list and sets the
// pointer for the length of a test. Delayed calls and routines go through the world's scheduler
// with a component as owner, and their waits are counted out in frames of 1/60 s.
std::vector<std::string>* gCalls = nullptr;

class Probe : public Behaviour<Probe> {
 public:
  // onCreate runs inside AddComponent, before a test can set the tag, so its entry reads
  // probe:create unless the component is copied from a template.
  std::string tag = "probe";
  Ref<SceneObject> buddy;
  Ref<Probe> peer;
  void onCreate() override { Log("create"); }
  void onStart() override { Log("start"); }
  void onUpdate() override { Log("update"); }
  // Counted rather than logged, so the call lists do not depend on how many fixed steps a frame
  // holds.
  void onFixedUpdate() override { ++fixedSteps; }
  void onDestroy() override { Log("destroy"); }
  int fixedSteps = 0;

 private:
  void Log(const char* what) {
    if (gCalls) gCalls->push_back(tag + ":" + what);
  }
};

class LifecycleTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    gCalls = &calls;
  }
  void TearDown() override {
    // The world goes first: probes destroyed with it may still log through gCalls.
    WorldTest::TearDown();
    gCalls = nullptr;
  }
  int CountOf(const std::string& entry) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), entry));
  }
  std::vector<std::string> calls;
};
}  // namespace

TEST_F(LifecycleTest, StartOnceBeforeFirstActiveFrameAndNoCallsWhileHidden) {
  SceneObject* o = world().CreateObject("o");
  o->SetActive(false);
  o->AddComponent<Probe>();
  EXPECT_EQ(calls, (std::vector<std::string>{"probe:create"}));
  Frames(3);
  EXPECT_EQ(calls.size(), 1u);  // hidden: nothing
  o->SetActive(true);
  Frames(2);
  // Start and the first update come in the same frame, so two frames give two updates.
  EXPECT_EQ(calls, (std::vector<std::string>{"probe:create", "probe:start", "probe:update", "probe:update"}));
  o->SetActive(false);
  Frames(2);
  o->SetActive(true);
  Frames(1);
  EXPECT_EQ(CountOf("probe:start"), 1);  // showing again does not repeat it
  EXPECT_EQ(CountOf("probe:update"), 3);
}

TEST_F(LifecycleTest, InactiveParentHidesChildren) {
  SceneObject* parent = world().CreateObject("parent");
  SceneObject* child = world().CreateObject("child", parent);
  child->AddComponent<Probe>();
  parent->SetActive(false);
  Frames(2);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(CountOf("probe:start"), 0);
}

// The engine keeps its lists of components to call between changes of the tree; a change made
// by one component's update must still reach the very next call, as it did without the lists.
TEST_F(LifecycleTest, ChangesMadeDuringAnUpdateReachTheNextCalls) {
  struct Actor : Behaviour<Actor> {
    std::function<void()> act;
    void onUpdate() override {
      if (gCalls) gCalls->push_back("actor:update");
      // exchange empties act before calling it, so the change is made once and the second frame
      // shows only its effects.
      if (act) std::exchange(act, nullptr)();
    }
  };
  struct Case {
    const char* change;
    std::function<void(SceneObject* target, Probe* probe, SceneObject* hidden)> make;
    std::vector<std::string> firstFrame, secondFrame;  // calls in the frame of the change and the next
  };
  const std::vector<std::string> actorOnly{"actor:update"}, both{"actor:update", "target:update"};
  // The actor stands before the target, so each change lands before the target's turn in the same
  // frame. Moving the target to index 1 swaps the two, yet the frame under way still calls each
  // once; the new order holds from the next. An added probe logs probe:create because its tag is
  // set afterwards, gets no update in that frame, and next frame starts before any update runs.
  const std::vector<Case> cases = {
      {"hide the object", [](SceneObject* t, Probe*, SceneObject*) { t->SetActive(false); }, actorOnly, actorOnly},
      {"disable the component", [](SceneObject*, Probe* p, SceneObject*) { p->SetEnabled(false); }, actorOnly,
       actorOnly},
      {"destroy the object",
       [](SceneObject* t, Probe*, SceneObject*) { World::Get().Destroy(t); },
       {"actor:update", "target:destroy"},
       actorOnly},
      {"move under a hidden parent", [](SceneObject* t, Probe*, SceneObject* h) { t->SetParent(h); }, actorOnly,
       actorOnly},
      {"move before the actor",
       [](SceneObject* t, Probe*, SceneObject*) { t->SetSiblingIndex(1); },
       both,
       {"target:update", "actor:update"}},
      {"add a second probe",
       [](SceneObject* t, Probe*, SceneObject*) { t->AddComponent<Probe>()->tag = "target"; },
       {"actor:update", "probe:create", "target:update"},
       {"target:start", "actor:update", "target:update", "target:update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    StartFresh();
    // Drops what the end of the previous case's world may have logged.
    calls.clear();
    SceneObject* hidden = world().CreateObject("hidden");
    hidden->SetActive(false);
    auto* actor = world().CreateObject("actor")->AddComponent<Actor>();
    SceneObject* target = world().CreateObject("target");
    Probe* probe = target->AddComponent<Probe>();
    probe->tag = "target";
    // Gets the starts over with, so the next two frames log just the updates and what the change
    // causes.
    Frames(1);
    calls.clear();
    actor->act = [&] { c.make(target, probe, hidden); };
    Frames(1);
    EXPECT_EQ(calls, c.firstFrame);
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, c.secondFrame);
  }
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
  auto* p = world().CreateObject("o")->AddComponent<Probe>();
  Frames(1);  // starts it
  p->fixedSteps = 0;
  Frames(60);  // one second at 1/60 s
  // 50 steps in one second means one per 0.02 s of game time, so some of the 60 frames run none.
  EXPECT_EQ(p->fixedSteps, 50);
}

TEST_F(LifecycleTest, DestroyAtOnceVersusAtTheEndOfTheFrame) {
  SceneObject* a = world().CreateObject("a");
  SceneObject* b = world().CreateObject("b");
  // A Ref turns false once its object is gone, where the raw pointers a and b would dangle.
  Ref<SceneObject> refA(a), refB(b);
  world().Destroy(a);
  EXPECT_FALSE(refA);  // at once
  EXPECT_EQ(world().Find("a"), nullptr);

  struct Killer : Behaviour<Killer> {
    Ref<SceneObject> victim;
    bool sawAlive = false;
    void onUpdate() override {
      World::Get().DestroyAtEndOfFrame(victim.get());
      sawAlive = victim.get() != nullptr;
    }
  };
  auto* k = world().CreateObject("k")->AddComponent<Killer>();
  k->victim = refB;
  Frames(1);
  EXPECT_TRUE(k->sawAlive);  // still there for the rest of the frame
  EXPECT_FALSE(refB);
}

TEST_F(LifecycleTest, DestroyedObjectsDelayedCallsAndRoutinesNeverRun) {
  SceneObject* o = world().CreateObject("o");
  auto* p = o->AddComponent<Probe>();
  int ran = 0;
  world().scheduler().Invoke(p, 0.1f, [&] { ++ran; });
  // The lambda object is gone when this statement ends, while the routine sleeps on. Captures
  // would go with it, so the counter comes in as a parameter, which the coroutine frame keeps.
  world().scheduler().Start(p, [](int& counter) -> Routine {
    co_await WaitSeconds{0.1f};
    ++counter;
  }(ran));
  Frames(1);
  world().Destroy(o);
  // Half a second, well past the 0.1 s both waits needed.
  Frames(30);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(CountOf("probe:destroy"), 1);
  EXPECT_EQ(world().scheduler().PendingCount(), 0u);
}

TEST_F(LifecycleTest, RoutinesResumeNextFrameEndOfFrameOrAfterSeconds) {
  auto* p = world().CreateObject("o")->AddComponent<Probe>();
  std::vector<std::string> log;
  auto routine = [](std::vector<std::string>& out) -> Routine {
    out.push_back("begin " + std::to_string(Time::frameCount()));
    co_await EndOfFrame{};
    out.push_back("end of frame " + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    out.push_back("next frame " + std::to_string(Time::frameCount()));
    co_await WaitSeconds{0.5f};
    out.push_back("waited " + std::to_string(Time::frameCount()));
  };
  world().scheduler().Start(p, routine(log));  // runs at once up to its first wait
  EXPECT_EQ(log, (std::vector<std::string>{"begin 0"}));
  Frames(1);
  EXPECT_EQ(log.back(), "end of frame 1");
  Frames(1);
  EXPECT_EQ(log.back(), "next frame 2");
  // 0.5 s is 30 frames counted from frame 2, so 29 frames end on 31 with the routine still
  // waiting, and the next resumes it on 32.
  Frames(29);
  EXPECT_EQ(log.size(), 3u);
  Frames(1);
  EXPECT_EQ(log.back(), "waited 32");
}

TEST_F(LifecycleTest, DelayedCallsRunInTheOrderTheyFallDue) {
  auto* p = world().CreateObject("o")->AddComponent<Probe>();
  std::string order;
  world().scheduler().Invoke(p, 0.2f, [&] { order += "b"; });
  world().scheduler().Invoke(p, 0.1f, [&] { order += "a"; });
  // Due together with b but added later, so c comes after it; a overtakes b though it was added
  // second.
  world().scheduler().Invoke(p, 0.2f, [&] { order += "c"; });
  Frames(20);
  EXPECT_EQ(order, "abc");
}

TEST_F(LifecycleTest, CopyingATemplateRelinksReferencesInsideTheCopy) {
  SceneObject* outside = world().CreateObject("outside");
  SceneObject* tpl = world().CreateObject("tpl");
  SceneObject* inner = world().CreateObject("inner", tpl);
  auto* a = tpl->AddComponent<Probe>();
  auto* b = inner->AddComponent<Probe>();
  a->tag = "a";
  b->tag = "b";
  a->buddy = Ref<SceneObject>(inner);
  a->peer = Ref<Probe>(b);
  b->buddy = Ref<SceneObject>(outside);
  tpl->localScale = {2, 2, 2};
  calls.clear();

  SceneObject* copy = world().Instantiate(*tpl, outside);
  auto* ca = copy->GetComponent<Probe>();
  auto* cb = copy->Find("inner")->GetComponent<Probe>();
  ASSERT_NE(ca, a);
  EXPECT_EQ(ca->tag, "a");
  EXPECT_EQ(ca->buddy.get(), copy->Find("inner"));
  EXPECT_EQ(ca->peer.get(), cb);
  EXPECT_EQ(cb->buddy.get(), outside);  // outside the template: unchanged
  EXPECT_EQ(copy->localScale.x, 2);
  EXPECT_EQ(copy->parent(), outside);
  // The copies log their own tags, so fields are filled in before onCreate runs, unlike with
  // AddComponent.
  EXPECT_EQ(CountOf("a:create") + CountOf("b:create"), 2);
  // With the template gone, a link still pointing into it would read as false.
  world().Destroy(tpl);
  EXPECT_TRUE(ca->peer);
}

TEST_F(LifecycleTest, LoadingASceneKeepsOnlyObjectsMarkedToSurvive) {
  World::RegisterScene("First", [](World& w) { w.CreateObject("first"); });
  World::RegisterScene("Second", [](World& w) { w.CreateObject("second"); });
  world().LoadScene("First");
  SceneObject* keeper = world().CreateObject("keeper");
  world().KeepAcrossScenes(keeper);
  Ref<SceneObject> first(world().Find("first"));
  world().LoadScene("Second");
  EXPECT_FALSE(first);
  EXPECT_EQ(world().Find("keeper"), keeper);
  EXPECT_NE(world().Find("second"), nullptr);
  EXPECT_EQ(world().sceneName(), "Second");

  LogCapture log;
  // An unknown scene is logged by name and leaves the present one in place.
  world().LoadScene("Nowhere");
  EXPECT_TRUE(log.Contains("Nowhere"));
  EXPECT_EQ(world().sceneName(), "Second");
}

TEST_F(LifecycleTest, PauseStopsGameTimeAndTellsComponents) {
  struct Pausable : Behaviour<Pausable> {
    std::vector<bool> seen;
    void onPause(bool p) override { seen.push_back(p); }
  };
  auto* c = world().CreateObject("o")->AddComponent<Pausable>();
  Frames(6);
  const float before = Time::time();
  world().SetPaused(true);
  // Frames still run while paused, but game time stands still and is not made up afterwards: six
  // more frames add just 0.1 s.
  Frames(10);
  EXPECT_EQ(Time::time(), before);
  world().SetPaused(false);
  Frames(6);
  EXPECT_NEAR(Time::time(), before + 0.1f, 1e-4f);
  // One call per change of state, none for the paused frames between.
  EXPECT_EQ(c->seen, (std::vector<bool>{true, false}));
}
