// Rect transforms, canvas scaling, grid layout and presses reaching buttons.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// A world with one scaled canvas, plus buttons that count their clicks by id, so that tests can
// check presses by name.
class UiTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    canvas = world().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // With 1 the scale follows the screen height alone.
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  }
  // A pressable square at a canvas position with a click counter.
  Button* MakeButton(const std::string& id, Vec2 at, SceneObject* parent = nullptr) {
    SceneObject* o = world().CreateObject(id, parent ? parent : canvas);
    o->sizeDelta = {100, 100};
    // Both anchors sit in the lower left corner, so the position counts from there and is a plain
    // canvas coordinate.
    o->anchorMin = o->anchorMax = {0, 0};
    o->anchoredPosition = at;
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    b->id = id;
    // The id is captured by value, because the parameter is gone when the click comes.
    b->AddListener([this, id] { clicks[id]++; });
    return b;
  }
  SceneObject* canvas = nullptr;
  // Reading an id that was never clicked adds it with 0, so the checks need no lookup first.
  std::map<std::string, int> clicks;
};
}  // namespace

TEST_F(UiTest, AnchorsPlaceChildrenInTheParentRect) {
  SceneObject* panel = world().CreateObject("panel", canvas);
  panel->Stretch();
  SceneObject* corner = world().CreateObject("corner", panel);
  corner->anchorMin = corner->anchorMax = {1, 1};
  // Anchor and pivot are both the upper right corner, so with no offset the object's position is
  // the corner of the panel itself.
  corner->pivot = {1, 1};
  corner->sizeDelta = {200, 100};
  Frames(1);
  EXPECT_EQ(panel->RectSize(), (Vec2{1080, 1920}));
  const Vec3 p = corner->position();
  EXPECT_NEAR(p.x, 1080, 1e-3);
  EXPECT_NEAR(p.y, 1920, 1e-3);
  corner->SetLocalPosition({0, 0, 0});  // to the centre of the panel
  EXPECT_NEAR(corner->position().x, 540, 1e-3);
  // The anchor stays at x = 1080, so a position of 540 is stored as 540 - 1080 = -540.
  EXPECT_NEAR(corner->anchoredPosition.x, -540, 1e-3);
}

TEST_F(UiTest, CanvasScalerBlendsWidthAndHeightMatching) {
  CanvasScaler s;
  s.matchWidthOrHeight = 1;
  // 540 of 1080 and 960 of 1920 both give 0.5. The next checks enlarge one side to show that it is
  // left out of the result.
  EXPECT_FLOAT_EQ(s.ScaleFor(540, 960), 0.5f);
  EXPECT_FLOAT_EQ(s.ScaleFor(1000, 960), 0.5f);  // height decides
  s.matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(s.ScaleFor(540, 2000), 0.5f);  // width decides
  Screen::Set(1080, 2400);
  canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;
  Frames(1);
  // The width matches at scale 1, so the canvas takes the full 2400. Matching the height would
  // have kept it at 1920.
  EXPECT_NEAR(canvas->RectSize().y, 2400, 1e-3);
}

TEST_F(UiTest, GridFillsFromTheLowerLeft) {
  SceneObject* grid = world().CreateObject("grid", canvas);
  // Exactly five columns of 139 and five rows of 136.
  grid->sizeDelta = {695, 680};
  auto* layout = grid->AddComponent<GridLayout>();
  layout->cellSize = {139, 136};
  layout->columns = 5;
  for (int i = 0; i < 7; ++i) world().CreateObject("cell", grid);
  layout->Arrange();
  // Cells are placed by their centres, measured from the middle of the grid: the left edge at
  // -347.5 plus half a cell, the lower edge at -340 plus half a cell.
  EXPECT_EQ(grid->child(0)->localPosition(), (Vec3{-347.5f + 69.5f, -340 + 68, 0}));
  EXPECT_EQ(grid->child(4)->localPosition().x, -347.5f + 4 * 139 + 69.5f);
  // The sixth cell starts the second row, one cell height above the first and not below it.
  EXPECT_EQ(grid->child(5)->localPosition(), (Vec3{-347.5f + 69.5f, -340 + 136 + 68, 0}));
}

TEST_F(UiTest, PressesHitTheTopmostGraphicAndFireOnRelease) {
  MakeButton("under", {100, 100});
  Frames(1);
  // Input is only queued here; the next frame handles it, so each check comes after Frames.
  EventSystem::Get().QueueTap({110, 110});
  Frames(1);
  EXPECT_EQ(clicks["under"], 1);

  // A press released elsewhere does not click.
  EventSystem::Get().QueuePointerDown({110, 110});
  EventSystem::Get().QueuePointerUp({900, 900});
  Frames(1);
  EXPECT_EQ(clicks["under"], 1);

  // A later sibling covering it takes the press; a full-screen blocker keeps presses away.
  SceneObject* blocker = world().CreateObject("blocker", canvas);
  blocker->Stretch();
  // The colour is fully clear, and the image still takes the press: being seen is not needed to
  // block.
  blocker->AddComponent<Image>()->color = Color::Clear();
  EventSystem::Get().QueueTap({110, 110});
  Frames(1);
  EXPECT_EQ(clicks["under"], 1);
  // Once inactive it no longer blocks, which shows that the button itself still works.
  blocker->SetActive(false);
  EventSystem::Get().QueueTap({110, 110});
  Frames(1);
  EXPECT_EQ(clicks["under"], 2);
}

TEST_F(UiTest, NonInteractableButtonsAndNonTargetGraphics) {
  Button* b = MakeButton("b", {500, 500});
  b->interactable = false;
  // The press lands inside the button, so only the interactable flag can stop it.
  EventSystem::Get().QueueTap({510, 510});
  Frames(1);
  EXPECT_EQ(clicks["b"], 0);
  b->interactable = true;
  // A label on top that does not take presses lets them through to the button's image.
  SceneObject* text = world().CreateObject("text", b->gameObject());
  text->AddComponent<Label>()->text = "Go";
  EventSystem::Get().QueueTap({510, 510});
  Frames(1);
  EXPECT_EQ(clicks["b"], 1);
}

TEST_F(UiTest, MasksClipPresses) {
  SceneObject* viewport = world().CreateObject("viewport", canvas);
  viewport->anchorMin = viewport->anchorMax = {0, 0};
  viewport->pivot = {0, 0};
  viewport->sizeDelta = {300, 300};
  viewport->AddComponent<RectMask>();
  // The square is centred on its position and spans 230 to 330, while the mask ends at 300.
  MakeButton("clipped", {280, 280}, viewport);  // partly outside the mask
  // Inside the button but beyond the mask; the tap at 260 further down is inside both.
  EventSystem::Get().QueueTap({320, 320});
  Frames(1);
  EXPECT_EQ(clicks["clipped"], 0);
  EventSystem::Get().QueueTap({260, 260});
  Frames(1);
  EXPECT_EQ(clicks["clipped"], 1);
}

TEST_F(UiTest, KeysPressBoundButtons) {
  MakeButton("Next", {0, 0});
  EventSystem::Get().BindKey(Key::Space, "Next");
  EventSystem::Get().QueueKey(Key::Space);
  EventSystem::Get().QueueKey(Key::Return);  // unbound: nothing
  Frames(1);
  EXPECT_EQ(clicks["Next"], 1);

  // With several ids the first one on screen takes the key.
  Button* ok = MakeButton("MsgOK", {400, 400});
  // A new binding for Return; the order of the ids is the order in which they are tried.
  EventSystem::Get().BindKey(Key::Return, std::vector<std::string>{"MsgOK", "Next"});
  EventSystem::Get().QueueKey(Key::Return);
  Frames(1);
  EXPECT_EQ(clicks["MsgOK"], 1);
  EXPECT_EQ(clicks["Next"], 1);
  // With the first button gone from the screen, the same key falls through to the second.
  ok->gameObject()->SetActive(false);
  EventSystem::Get().QueueKey(Key::Return);
  Frames(1);
  EXPECT_EQ(clicks["MsgOK"], 1);
  EXPECT_EQ(clicks["Next"], 2);
}

// The lookup falls back to an inactive button when there is no other, and tells the two outcomes
// apart through its second argument.
TEST_F(UiTest, FindButtonPrefersActiveOnes) {
  Button* hidden = MakeButton("Dup", {0, 0});
  hidden->gameObject()->SetActive(false);
  EventSystem::Lookup found;
  EXPECT_EQ(EventSystem::Get().FindButton("Dup", &found), hidden);
  EXPECT_EQ(found, EventSystem::Lookup::Inactive);
  // It shares the id with the hidden one and was made later, yet it must win because it is active.
  Button* shown = MakeButton("Dup", {300, 300});
  EXPECT_EQ(EventSystem::Get().FindButton("Dup", &found), shown);
  EXPECT_EQ(found, EventSystem::Lookup::Found);
  EventSystem::Get().FindButton("Nope", &found);
  // An id nobody has is reported apart from one that is merely hidden.
  EXPECT_EQ(found, EventSystem::Lookup::Unknown);
}

// A button's touch area reaches beyond small art, keeps its size while the button pulses, and a
// later sibling's art still covers it.
TEST_F(UiTest, TouchAreasReachBeyondTheArtAndKeepTheirSizeWhileAButtonPulses) {
  Button* small = MakeButton("small", {200, 200});  // art from 150 to 250
  small->touchSize = {160, 140};                    // touch from 120 to 280 wide, 130 to 270 high
  Frames(1);
  struct Tap {
    Vec2 at;
    int clicks;  // of "small", after the tap
  };
  const Tap taps[] = {{{125, 200}, 1}, {{275, 265}, 2}, {{115, 200}, 2}, {{200, 125}, 2}, {{200, 135}, 3}};
  for (const Tap& t : taps) {
    EventSystem::Get().QueueTap(t.at);
    Frames(1);
    EXPECT_EQ(clicks["small"], t.clicks) << t.at.x << ", " << t.at.y;
  }
  // Pulsing at 1.25 its art grows, its touch area does not.
  small->gameObject()->localScale = {1.25f, 1.25f, 1};
  EventSystem::Get().QueueTap({115, 200});
  Frames(1);
  EXPECT_EQ(clicks["small"], 3);
  EventSystem::Get().QueueTap({125, 200});
  Frames(1);
  EXPECT_EQ(clicks["small"], 4);
  // A neighbour drawn later takes the presses on its own art.
  MakeButton("neighbour", {300, 200});
  Frames(1);
  EventSystem::Get().QueueTap({265, 200});
  Frames(1);
  EXPECT_EQ(clicks["neighbour"], 1);
  EXPECT_EQ(clicks["small"], 4);
}
