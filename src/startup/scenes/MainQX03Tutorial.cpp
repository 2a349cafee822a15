// The tutorial overlay of the Easy game. Its hints follow the fixed Easy deals of the board:
//   first list (opening deal: kind 1 on row 0 of lane 0, kind 2 on row 1 of lane 1)
//     1. Next counts every piece down          → points at Next
//     2. a piece at 1 jumps to its shadow       → points at lane 0's piece, now at 1
//     3. the same, for the other piece          → points at lane 1's piece, now at 1
//     4. both are about to meet on one row      → rings row 4, where both will stand
//   second list (second deal: kind 1 on row 0, kind 2 on row 4)
//     1. the arrow lifts a piece one row        → points at lane 0's arrow
//     2. the arrow on a piece at 1 adds a row   → points at lane 0's arrow again
// Every hint waits for the press it explains: each comes right before that press, and a timed
// hint would race the player and run the tutorial ahead of the board. The overlay takes no
// presses, so Next and the arrows stay pressable under it. The bubbles sit on the right half of
// the board, over the lanes the Easy game leaves locked.
#include <optional>
#include <string>

#include "game/QX03GamePanel.h"
#include "game/screens/QX003ImageScale.h"
#include "game/screens/QX003ImageYOYO.h"
#include "game/screens/QX03NovicePanel.h"
#include "game/screens/TutorialAnchors.h"
#include "startup/scenes/MainQX03Panels.h"
#include "startup/scenes/SceneKit.h"
#include "vocabulary/BoardUnits.h"

namespace startup {

using namespace kit;
using platform::Ref;

namespace {
// A point of the board: a place in the units of one of its objects.
struct Spot {
  const SceneObject* object = nullptr;
  Vec2 local;
};

// Points of the board, and where they stand in the tutorial panel's own space.
class BoardPoints {
 public:
  BoardPoints(const game::QX03GamePanel& board, const SceneObject& panel)
      : board_(board), toPanel_(panel.LocalToWorld().Inverse()) {}

  Spot Piece(int lane, int row) const { return {board_.itemCont.get(), game::board::Cell(lane, row)}; }
  Spot Arrow(int lane) const {
    const auto& arrows = board_.btnList;
    if (lane >= static_cast<int>(arrows.size()) || !arrows[static_cast<size_t>(lane)]) return {};
    return Centre(*arrows[static_cast<size_t>(lane)]->gameObject());
  }
  Spot Next() const {
    std::vector<platform::Button*> buttons;
    board_.gameObject()->GetComponentsInChildren(buttons, true);
    for (platform::Button* button : buttons)
      if (button->id == "Next") return Centre(*button->gameObject());
    return {};
  }
  Vec2 InPanel(const Spot& spot) const {
    return spot.object ? toPanel_.Apply(spot.object->LocalToWorld().Apply(spot.local)) : Vec2{};
  }

 private:
  static Spot Centre(const SceneObject& object) {
    const platform::Rect r = object.LocalRect();
    return {&object, {r.x + r.w / 2, r.y + r.h / 2}};
  }
  const game::QX03GamePanel& board_;
  platform::Affine2 toPanel_;
};

// Where the finger points from: it lies on the side of its target and drifts towards it.
enum class From { Below, Right };

struct Hint {
  std::string name;
  Spot anchor;    // what the hint explains, as the board lays it out
  Vec2 target;    // the same, in the panel as the scene was built
  Vec2 ringSize;  // the dashed ring around it
  From from;      // where the hand sits
  Vec2 bubble;    // bubble centre (its tail, at the lower left, points down towards the target)
  Vec2 bubbleSize;
  int fontSize;
  std::optional<Vec2> shadow = std::nullopt;  // where the piece will land, ringed too
};

void AddRing(SceneObject* step, const std::string& name, Vec2 at, Vec2 size) {
  auto* ring = UIImage(Node(name, step, at, size), "HintRing", kGold);
  ring->raycastTarget = false;
  ring->gameObject()->AddComponent<screens::QX003ImageScale>()->endSize = 1.08f;
}

void AddHand(SceneObject* step, const Hint& hint) {
  // The art points up; turned a quarter it points left.
  const bool below = hint.from == From::Below;
  // Clear of the piece's countdown badge, at its lower right.
  const Vec2 offset = below ? Vec2{0, -(hint.ringSize.y / 2 + 40)} : Vec2{hint.ringSize.x / 2 + 110, 24};
  const Vec2 at{hint.target.x + offset.x, hint.target.y + offset.y};
  SceneObject* hand = Node("Pointer", step, at, {124, 154});
  hand->localRotation = below ? 0 : 90;
  auto* image = UIImage(hand, "HintPointer", kCream);
  image->raycastTarget = false;
  auto* drift = hand->AddComponent<screens::QX003ImageYOYO>();
  const Vec2 towards = below ? Vec2{0, 18} : Vec2{-16, 0};
  drift->endPos = {at.x + towards.x, at.y + towards.y, 0};
}

// The bubble with its text; a second label of the same text lies under the first as its soft
// print shadow.
void AddBubble(SceneObject* step, const Hint& hint, Ref<platform::Label>& text, Ref<platform::Label>* shadow) {
  SceneObject* bubble = Node("Bubble", step, hint.bubble, hint.bubbleSize);
  UIImage(bubble, "HintBubble", kCream)->raycastTarget = false;
  // The text stays inside the art's dashed line, which spans 0.69 of the bubble's height
  // (the tail strip below it), centred 0.08 of the height above the bubble's centre.
  const Vec2 area{hint.bubbleSize.x - 70, hint.bubbleSize.y * 0.65f};
  const float bodyCentre = hint.bubbleSize.y * 0.082f;
  if (shadow) {
    auto* under =
        Text(Node("TextShadow", bubble, {2, bodyCentre - 3}, area), "", hint.fontSize, Color::Hex(0xF07A2B, 0.25f));
    *shadow = Ref<platform::Label>(under);
  }
  text = Ref<platform::Label>(Text(Node("Text", bubble, {0, bodyCentre}, area), "", hint.fontSize, kOutline));
}

screens::QX003NoviceStepItem* BuildStep(SceneObject* panel, const Hint& hint, Ref<platform::Label>& text,
                                        Ref<platform::Label>* shadow = nullptr) {
  SceneObject* step = Fill(hint.name, panel);
  auto* item = step->AddComponent<screens::QX003NoviceStepItem>();
  AddRing(step, "Ring", hint.target, hint.ringSize);
  if (hint.shadow) AddRing(step, "ShadowRing", *hint.shadow, hint.ringSize);
  AddHand(step, hint);
  AddBubble(step, hint, text, shadow);
  if (auto* anchors = panel->GetComponent<screens::TutorialAnchors>(); anchors && hint.anchor.object)
    anchors->Add(step, const_cast<SceneObject*>(hint.anchor.object), hint.anchor.local);
  step->SetActive(false);
  return item;
}

Vec2 Between(Vec2 a, Vec2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
}  // namespace

screens::QX03NovicePanel* BuildNovicePanel(SceneObject* canvas, const game::QX03GamePanel& board) {
  using screens::QX003NoviceStepItem;
  SceneObject* root = Fill("NovicePanel", canvas);
  auto* panel = root->AddComponent<screens::QX03NovicePanel>();
  root->AddComponent<screens::TutorialAnchors>();
  const BoardPoints at(board, *root);

  const Vec2 pieceRing{196, 196};  // wide enough to hold the countdown badge
  const Vec2 rowRing{300, 150};
  const Vec2 arrowRing{170, 170};
  // Every hint in one size, as large as the HUD's captions, in bubbles that hold the longest
  // text of either language.
  constexpr int kText = 36;
  const Vec2 shortText{600, 330};
  const Vec2 longText{600, 440};
  const Vec2 roomyText{600, 500};
  const Vec2 longestText{600, 720};
  // Bubbles stand right of the lanes in use, `above` their target.
  const Spot next = at.Next();
  const float bubbleX = at.InPanel(next).x + 230;
  const auto over = [bubbleX](Vec2 target, float above) { return Vec2{bubbleX, target.y + above}; };

  const Spot first = at.Piece(0, 0);   // kind 1, two rows a jump
  const Spot second = at.Piece(1, 1);  // kind 2, three rows a jump
  const Spot meeting{first.object, Between(at.Piece(0, 4).local, at.Piece(1, 4).local)};
  const Spot arrow = at.Arrow(0);
  const Vec2 nextAt = at.InPanel(next), firstAt = at.InPanel(first), secondAt = at.InPanel(second);
  const Vec2 meetingAt = at.InPanel(meeting), arrowAt = at.InPanel(arrow);

  const auto step = [root](const Hint& hint, Ref<platform::Label>& text, Ref<platform::Label>* shadow = nullptr) {
    return Ref<QX003NoviceStepItem>(BuildStep(root, hint, text, shadow));
  };
  panel->stepItemList = {
      step({"Step01_01", next, nextAt, {360, 150}, From::Right, over(nextAt, 300), shortText, kText},
           panel->step01_01Txt),
      step({"Step01_02", first, firstAt, pieceRing, From::Right, over(firstAt, 300), longText, kText,
            at.InPanel(at.Piece(0, 2))},
           panel->step01_02_1Txt, &panel->step01_02_2Txt),
      step({"Step01_03", second, secondAt, pieceRing, From::Right, over(secondAt, 300), longText, kText,
            at.InPanel(at.Piece(1, 4))},
           panel->step01_03_1Txt, &panel->step01_03_2Txt),
      step({"Step01_04", meeting, meetingAt, rowRing, From::Below, over(meetingAt, 280), shortText, kText},
           panel->step01_04_1Txt, &panel->step01_04_2Txt),
  };
  panel->stepItemList2 = {
      step({"Step02_01", arrow, arrowAt, arrowRing, From::Below, over(arrowAt, 420), longestText, kText},
           panel->step02_01_1Txt, &panel->step02_01_2Txt),
      step({"Step02_02", arrow, arrowAt, arrowRing, From::Below, over(arrowAt, 380), roomyText, kText},
           panel->step02_02_1Txt),
  };
  root->SetActive(false);
  return panel;
}

}  // namespace startup
