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
#include "startup/scenes/MainQX03Panels.h"
#include "startup/scenes/SceneKit.h"
#include "vocabulary/BoardUnits.h"

namespace startup {

using namespace kit;
using platform::Ref;

namespace {
// Points of the board, in the tutorial panel's own space.
class BoardPoints {
 public:
  BoardPoints(const game::QX03GamePanel& board, const SceneObject& panel)
      : board_(board), toPanel_(panel.LocalToWorld().Inverse()) {}

  Vec2 Piece(int lane, int row) const {
    if (!board_.itemCont) return {};
    return Panel(board_.itemCont->LocalToWorld().Apply(game::board::Cell(lane, row)));
  }
  Vec2 Arrow(int lane) const {
    const auto& arrows = board_.btnList;
    if (lane >= static_cast<int>(arrows.size()) || !arrows[static_cast<size_t>(lane)]) return {};
    return CentreOf(*arrows[static_cast<size_t>(lane)]->gameObject());
  }
  Vec2 Next() const {
    std::vector<platform::Button*> buttons;
    board_.gameObject()->GetComponentsInChildren(buttons, true);
    for (platform::Button* button : buttons)
      if (button->id == "Next") return CentreOf(*button->gameObject());
    return {};
  }

 private:
  Vec2 Panel(Vec2 canvasPoint) const { return toPanel_.Apply(canvasPoint); }
  Vec2 CentreOf(const SceneObject& object) const {
    const platform::Rect r = object.LocalRect();
    return Panel(object.LocalToWorld().Apply({r.x + r.w / 2, r.y + r.h / 2}));
  }
  const game::QX03GamePanel& board_;
  platform::Affine2 toPanel_;
};

// Where the finger points from: it lies on the side of its target and drifts towards it.
enum class From { Below, Right };

struct Hint {
  std::string name;
  Vec2 target;    // what the hint explains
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
  // The body is the bubble less its tail strip at the bottom.
  const Vec2 area{hint.bubbleSize.x - 70, hint.bubbleSize.y - 100};
  const float bodyCentre = 18;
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
  step->SetActive(false);
  return item;
}

Vec2 Between(Vec2 a, Vec2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
}  // namespace

screens::QX03NovicePanel* BuildNovicePanel(SceneObject* canvas, const game::QX03GamePanel& board) {
  using screens::QX003NoviceStepItem;
  SceneObject* root = Fill("NovicePanel", canvas);
  auto* panel = root->AddComponent<screens::QX03NovicePanel>();
  const BoardPoints at(board, *root);

  const Vec2 pieceRing{196, 196};  // wide enough to hold the countdown badge
  const Vec2 rowRing{300, 150};
  const Vec2 arrowRing{170, 170};
  const Vec2 shortText{540, 270};
  const Vec2 longText{540, 300};
  const Vec2 roomyText{560, 360};
  const Vec2 longestText{580, 430};
  // Bubbles stand right of the lanes in use, `above` their target.
  const float bubbleX = at.Next().x + 220;
  const auto over = [bubbleX](Vec2 target, float above) { return Vec2{bubbleX, target.y + above}; };

  const Vec2 next = at.Next();
  const Vec2 first = at.Piece(0, 0);   // kind 1, two rows a jump
  const Vec2 second = at.Piece(1, 1);  // kind 2, three rows a jump
  const Vec2 meeting = Between(at.Piece(0, 4), at.Piece(1, 4));
  const Vec2 arrow = at.Arrow(0);

  const auto step = [root](const Hint& hint, Ref<platform::Label>& text, Ref<platform::Label>* shadow = nullptr) {
    return Ref<QX003NoviceStepItem>(BuildStep(root, hint, text, shadow));
  };
  panel->stepItemList = {
      step({"Step01_01", next, {380, 170}, From::Right, over(next, 270), shortText, 31}, panel->step01_01Txt),
      step({"Step01_02", first, pieceRing, From::Right, over(first, 270), longText, 29, at.Piece(0, 2)},
           panel->step01_02_1Txt, &panel->step01_02_2Txt),
      step({"Step01_03", second, pieceRing, From::Right, over(second, 270), longText, 29, at.Piece(1, 4)},
           panel->step01_03_1Txt, &panel->step01_03_2Txt),
      step({"Step01_04", meeting, rowRing, From::Below, over(meeting, 250), shortText, 31}, panel->step01_04_1Txt,
           &panel->step01_04_2Txt),
  };
  panel->stepItemList2 = {
      step({"Step02_01", arrow, arrowRing, From::Below, over(arrow, 360), longestText, 27}, panel->step02_01_1Txt,
           &panel->step02_01_2Txt),
      step({"Step02_02", arrow, arrowRing, From::Below, over(arrow, 340), roomyText, 28}, panel->step02_02_1Txt),
  };
  root->SetActive(false);
  return panel;
}

}  // namespace startup
