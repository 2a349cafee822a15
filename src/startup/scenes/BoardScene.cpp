// The board panel on the 1080 × 1920 canvas, from the bottom: Next, the lane arrows and locks,
// the framed board window, the three customer slots, and the score plates with the home and
// restart buttons along the top.
//
// The board window shows twelve rows: the eleven rows the scroll rule keeps in play (the highest
// piece sits at the scroll line, row 5, with room for its longest jump above it; at the scroll
// cap rows gridNum − 11 to gridNum − 1) plus the fail row on top. Inside it every number is the
// board's own (lanes of 139, rows of 136); the board is scaled as a whole to fit the canvas.
#include <string>

#include "ads/ADButton.h"
#include "game/BelowWindowMarkers.h"
#include "game/BoardLayout.h"
#include "game/HeldInputDimmer.h"
#include "game/HudText.h"
#include "game/QX003CmpEffect.h"
#include "game/QX03GameHint.h"
#include "game/QX03GameItem.h"
#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "game/QX03PlayerItem.h"
#include "game/UndoButton.h"
#include "platform/ui/GridLayout.h"
#include "services/QX03SoundManager.h"
#include "startup/scenes/MainQX03Parts.h"
#include "startup/scenes/SceneKit.h"
#include "vocabulary/BoardUnits.h"

namespace startup {

using namespace kit;
using platform::Ref;

namespace {
constexpr Vec2 kBoardView = game::board::kWindow;
constexpr float kBoardScale = 0.73f;  // board units to canvas units
constexpr float kBoardBottom = 250;   // the window's lower edge on the canvas, above the arrows
constexpr float kBoardCentreY = kBoardBottom + kBoardView.y * kBoardScale / 2 - 960;  // from the canvas centre
constexpr float kLane0X = game::board::kOrigin.x;  // lane 0's centre inside the window
constexpr float kRow0Y = game::board::kOrigin.y;   // row 0's centre inside the window
constexpr Vec2 kCell{game::board::kLaneWidth, game::board::kRowHeight};
constexpr float kLanesCentreX = game::board::kLaneWidth * 2;  // the middle lane, in the board container
constexpr float kArrowY = 185 - 960;
constexpr float kTopY = 1850 - 960;
constexpr float kSlotY = 1625 - 960;

template <class T>
Ref<T> RefOf(T* p) {
  return Ref<T>(p);
}

// A piece: its shadow (drawn first, stepNum rows above), the icon and the countdown badge.
game::QX03GameItem* BuildItemTemplate(SceneObject* parent) {
  SceneObject* root = Node("Item", parent, {0, 0}, kCell);
  auto* item = root->AddComponent<game::QX03GameItem>();
  SceneObject* shadow = Node("NextImg", root, {0, 0}, {120, 120});
  auto* shadowImage = PlainImage(shadow, Color::White());
  shadowImage->raycastTarget = false;
  item->nextImg = RefOf(shadowImage);
  auto* shadowCount = Text(Node("StepTxt2", shadow, {0, 0}, {120, 120}), "", 44, Color{1, 1, 1, 0.75f});
  shadowCount->outline = 3;
  game::HudText::Apply(shadowCount, game::HudRole::ShadowCount);
  item->stepTxt2 = RefOf(shadowCount);

  auto* icon = PlainImage(Node("Img", root, {0, 0}, {120, 120}), Color::White());
  icon->raycastTarget = false;
  item->img = RefOf(icon);
  // The badge at the icon's lower right, large enough for a countdown read on a small phone.
  SceneObject* badge = Node("Badge", root, {36, -34}, {76, 76});
  UIImage(badge, "CountBadge", kCharcoal)->raycastTarget = false;
  auto* count = Text(Node("StepTxt", badge, {0, 0}, {76, 76}), "", 34, kCream);
  count->bold = true;
  game::HudText::Apply(count, game::HudRole::Badge);
  item->stepTxt = RefOf(count);
  return item;
}

game::QX03PlayerItem* BuildSlot(SceneObject* parent, int index, Vec2 pos) {
  SceneObject* root = Node("Player" + std::to_string(index), parent, pos, {300, 320});
  UIImage(root, "CustomerSlot", Color::Hex(0x4A3A33, 0.6f))->raycastTarget = false;
  auto* slot = root->AddComponent<game::QX03PlayerItem>();

  auto* leaving = PlainImage(Node("LeavingImg", root, {0, 20}, {220, 220}), Color::White());
  leaving->raycastTarget = false;
  leaving->gameObject()->SetActive(false);
  slot->leavingImg = RefOf(leaving);
  auto* face = PlainImage(Node("HeadImg", root, {0, 20}, {220, 220}), Color::Hex(0xF1D9AE));
  face->raycastTarget = false;
  face->SetEnabled(false);
  slot->headImg = RefOf(face);

  SceneObject* barBack = Node("HpBarBack", root, {0, -128}, {220, 22});
  PlainImage(barBack, Color::Hex(0x2A211D, 0.8f))->raycastTarget = false;
  auto* bar = PlainImage(Node("HpBar", barBack, {0, 0}, {212, 14}), kLeaf);
  bar->filled = true;
  bar->raycastTarget = false;
  bar->gameObject()->SetActive(false);
  slot->hpBar = RefOf(bar);
  slot->hpBarColors = {kChili, kEmber, kGold, Color::Hex(0x8CC152), kLeaf};

  auto* hp = Text(Node("HpTxt", root, {0, -128}, {220, 44}), "", 30, kCream);
  game::HudText::Apply(hp, game::HudRole::Patience);
  hp->gameObject()->SetActive(false);
  slot->hpTxt = RefOf(hp);

  auto* mark = UIImage(Node("NowImg", root, {108, 118}, {96, 96}), "ServingMark", kEmber);
  mark->raycastTarget = false;
  mark->gameObject()->SetActive(false);
  slot->nowImg = RefOf(mark);
  auto* warning = UIImage(Node("WarningImg", root, {-108, 118}, {90, 90}), "WarningMark", kChili);
  warning->raycastTarget = false;
  warning->gameObject()->SetActive(false);
  slot->warningImg = RefOf(warning);

  SceneObject* result = Node("ResultTF", root, {0, -132});
  BuildSkewer(result, {0, 0}, slot->resultListImgs);
  result->SetActive(false);
  slot->resultTF = RefOf(result);

  SceneObject* popup = Node("ScorePopup", root, {0, -10}, {300, 160});
  auto* popupComponent = popup->AddComponent<game::ScorePopup>();
  auto* points = Text(Node("Points", popup, {0, 24}, {300, 90}), "", 72, kGold);
  points->bold = true;
  points->outline = 6;
  popupComponent->pointsTxt = RefOf(points);
  auto* multiplier = Text(Node("Multiplier", popup, {0, -46}, {300, 60}), "", 48, kCream);
  multiplier->bold = true;
  multiplier->outline = 5;
  multiplier->outlineColor = Color::Hex(0xC9501C);
  popupComponent->multiplierTxt = RefOf(multiplier);
  popup->SetActive(false);
  slot->scorePopup = RefOf(popupComponent);

  // The bubble hangs over the top of the board window, wide enough for the longest remark; the
  // outer customers' bubbles lean inwards to stay on screen.
  const float lean = index == 0 ? 60.0f : index == 2 ? -60.0f : 0.0f;
  SceneObject* bubble = Node("DialogObj", root, {lean, -335}, {520, 360});
  UIImage(bubble, "SpeechBubble", kCream)->raycastTarget = false;
  auto* remark = Text(Node("DialogTxt", bubble, {0, -20}, {470, 292}), "", 26, kOutline);
  game::HudText::Apply(remark, game::HudRole::Remark);  // the longest remarks shrink to fit
  slot->dialogTxt = RefOf(remark);
  bubble->SetActive(false);
  slot->dialogObj = RefOf(bubble);
  return slot;
}

// A score plate: the caption above, the number below.
void BuildScorePlate(SceneObject* parent, const std::string& name, Vec2 pos, const std::string& sprite, Color accent,
                     Ref<platform::Label>& title, Ref<platform::Label>& value) {
  SceneObject* plate = Node(name, parent, pos, {320, sprite == "ScorePlateBest" ? 140.0f : 124.0f});
  UIImage(plate, sprite, kCharcoal)->raycastTarget = false;
  auto* caption = Text(Node("Title", plate, {0, 32}, {290, 54}), "", 26, accent);
  game::HudText::Apply(caption, game::HudRole::Caption);
  title = RefOf(caption);
  auto* number = Text(Node("Value", plate, {0, -27}, {280, 74}), "0", 50, kCream);
  number->bold = true;
  value = RefOf(number);
}
// A round button with a count badge, and the ad button that takes its place once its free uses
// are spent (one more for each video watched): the hint bulb and the undo.
struct CountedButton {
  platform::Button* button;
  platform::Label* count;
  SceneObject* ad;
};
CountedButton BuildCountedButton(SceneObject* holder, SceneObject* parent, Vec2 pos, Vec2 size,
                                 const std::string& sprite, const std::string& id, std::function<void()> onClick,
                                 std::function<void()> onVideo) {
  platform::Button* button =
      MakeButton(id == "Hint" ? "Bulb" : id, holder, {0, 0}, size, sprite, kEmber, id, std::move(onClick));
  // The badges sit on the inner side, towards the board, never past the canvas's edge.
  const Vec2 badgeAt{pos.x < 0 ? 40.0f : -40.0f, -36};
  SceneObject* badge = Node("CountBadge", button->gameObject(), badgeAt, {56, 56});
  UIImage(badge, "CountBadge", kCharcoal)->raycastTarget = false;
  auto* count = Text(Node("CountTxt", badge, {0, 0}, {56, 56}), "3", 26, kCream);
  count->bold = true;
  game::HudText::Apply(count, game::HudRole::HintCount);

  // ADButton listens to the button itself.
  platform::Button* ad = MakeButton(id + "AdBtn", parent, pos, size, "BtnAd", kLeaf, id + "Ad", [] {});
  ad->gameObject()->AddComponent<ads::ADButton>()->onComplete = std::move(onVideo);
  SceneObject* plus = Node("PlusBadge", ad->gameObject(), badgeAt, {56, 56});
  UIImage(plus, "CountBadge", kCharcoal)->raycastTarget = false;
  auto* plusText = Text(Node("PlusTxt", plus, {0, 0}, {56, 56}), "+1", 22, kGold);
  plusText->bold = true;
  game::HudText::Apply(plusText, game::HudRole::HintCount);
  ad->gameObject()->SetActive(false);
  return {button, count, ad->gameObject()};
}

// The top bar's two corners under home and restart, clear of the outer customers' faces.
constexpr Vec2 kBulb{478, -146};
constexpr Vec2 kUndo{-478, -146};
constexpr Vec2 kRoundButton{104, 104};

// The hint bulb under the restart button with its count, the ad button that covers it once the
// free hints are used, and the plate over the top of the board window that says the plan.
game::QX03GameHint* BuildHint(SceneObject* panel, SceneObject* top, game::QX03GamePanel& board, SceneObject* next) {
  SceneObject* bulbObject = Node("HintBtn", top, kBulb, kRoundButton);
  auto* hint = bulbObject->AddComponent<game::QX03GameHint>();
  const Ref<game::QX03GameHint> hintRef = RefOf(hint);
  const CountedButton bulb = BuildCountedButton(
      bulbObject, top, kBulb, kRoundButton, "BtnHint", "Hint",
      [hintRef] {
        if (hintRef) hintRef->OnHintBtnEvent();
      },
      [hintRef] {
        if (hintRef) hintRef->OnAdWatched();
      });
  hint->board = RefOf(&board);
  hint->nextBtn = RefOf(next);
  hint->countTxt = RefOf(bulb.count);
  hint->adObj = RefOf(bulb.ad);
  hint->bulbObj = RefOf(bulb.button->gameObject());
  // The guide's badge: the presses left, on the corner of the button to press next.
  SceneObject* guideBadge = Node("GuideBadge", bulbObject, {0, 0}, {64, 64});
  UIImage(guideBadge, "CountBadge", kCharcoal)->raycastTarget = false;
  auto* guideText = Text(Node("GuideTxt", guideBadge, {0, 0}, {64, 64}), "", 30, kGold);
  guideText->bold = true;
  game::HudText::Apply(guideText, game::HudRole::HintCount);
  guideBadge->SetActive(false);
  hint->guideBadge = RefOf(guideBadge);
  hint->guideTxt = RefOf(guideText);

  // Near the top of the window, where the rows are mostly empty, below the fail line at home.
  constexpr float kTipY = kBoardCentreY + kBoardView.y * kBoardScale / 2 - 150;
  SceneObject* tip = Node("HintTip", panel, {0, kTipY}, {640, 150});
  UIImage(tip, "HintTip", kCharcoal)->raycastTarget = false;
  auto* tipText = Text(Node("HintTipTxt", tip, {30, 4}, {520, 116}), "", 32, kGold);
  tipText->bold = true;
  game::HudText::Apply(tipText, game::HudRole::HintTip);
  hint->tipTxt = RefOf(tipText);
  tip->SetActive(false);
  hint->tipObj = RefOf(tip);
  return hint;
}

// The undo under the home button, mirroring the bulb.
game::UndoButton* BuildUndo(SceneObject* top, game::QX03GamePanel& board) {
  SceneObject* holder = Node("UndoBtn", top, kUndo, kRoundButton);
  auto* undo = holder->AddComponent<game::UndoButton>();
  const Ref<game::QX03GamePanel> boardRef = RefOf(&board);
  const CountedButton button = BuildCountedButton(
      holder, top, kUndo, kRoundButton, "BtnUndo", "Undo",
      [boardRef] {
        services::PlayButtonClick();
        if (boardRef) boardRef->Undo();
      },
      [boardRef] {
        if (!boardRef) return;
        boardRef->AddUndo();
        boardRef->Undo();
      });
  undo->board = boardRef;
  undo->button = RefOf(button.button);
  undo->countTxt = RefOf(button.count);
  undo->adObj = RefOf(button.ad);
  return undo;
}
}  // namespace

game::QX03GamePanel* BuildGamePanel(SceneObject* canvas, game::QX03Manager& hub) {
  SceneObject* panelObject = Fill("GamePanel", canvas);
  auto* board = panelObject->AddComponent<game::QX03GamePanel>();
  Ref<game::QX03GamePanel> self(board);
  SceneObject* templates = Node("Templates", panelObject);
  templates->SetActive(false);

  // The board window: frame, then the masked view with the sliding container.
  SceneObject* boardRoot = Node("Board", panelObject, {0, kBoardCentreY}, kBoardView);
  boardRoot->localScale = {kBoardScale, kBoardScale, 1};
  UIImage(Node("BoardFrame", boardRoot, {0, 0}, {kBoardView.x + 68, kBoardView.y + 68}), "BoardFrame", kWood)
      ->raycastTarget = false;
  SceneObject* view = Node("BoardView", boardRoot, {0, 0}, kBoardView);
  PlainImage(view, Color::Hex(0x2A211D, 0.35f))->raycastTarget = false;
  view->AddComponent<platform::RectMask>();
  SceneObject* origin = Node("BoardOrigin", view, {kLane0X - 171, kRow0Y + 120});
  SceneObject* gameCont = Node("GameCont", origin, {171, game::QX03GamePanel::kHomeY});
  board->GameCont = RefOf(gameCont);

  SceneObject* grid = Node("GridCont", gameCont, {-69.5f, -68}, {695, 0});
  grid->pivot = {0, 0};
  auto* layout = grid->AddComponent<platform::GridLayout>();
  layout->cellSize = kCell;
  layout->columns = 5;
  board->gridCont = RefOf(grid);
  auto* cell = UIImage(Node("Grid", templates, {0, 0}, kCell), "BoardCell", Color::White());
  cell->raycastTarget = false;
  board->gridClone = RefOf(cell);

  // The end marker spans the window; its frames take turns. Its art hangs above the marker's
  // anchor so that the grill bar lies on the fail line of a 30-row board (y = 136 × 29.5), with
  // the flames filling row 30.
  SceneObject* end = Node("EndTF", gameCont, {-172, 3500}, {900, 140});
  end->pivot = {0, 0.5f};
  board->endTF = RefOf(end);
  constexpr float kMarkerArtY = game::board::kRowHeight * 29.5f - 3500 - 10 + 70;  // the bar is 10 above the art's foot
  for (int i = 0; i < 4; ++i) {
    auto* frame = UIImage(Node("EndImg" + std::to_string(i + 1), end, {0, kMarkerArtY}, {700, 140}),
                          "EndMarker" + std::to_string(i + 1), Color::Hex(0xC9501C, 0.5f + 0.1f * i));
    frame->raycastTarget = false;
    frame->gameObject()->SetActive(i == 0);
    board->endImgs.emplace_back(frame);
  }

  // The fail line at row gridNum of every board (the panel places it), and the fail row tinted.
  SceneObject* failLine = Node("FailLine", gameCont, {kLanesCentreX, game::board::kRowHeight * 29.5f}, {700, 30});
  failLine->pivot = {0.5f, 0};
  SceneObject* failRow = Node("FailRow", failLine, {0, kCell.y / 2 - 15}, {kCell.x * 5, kCell.y});
  PlainImage(failRow, Color::Hex(0xF07A2B, 0.22f))->raycastTarget = false;
  UIImage(failLine, "FailLine", kCharcoal)->raycastTarget = false;
  board->failLineTF = RefOf(failLine);

  board->itemCont = RefOf(Node("ItemCont", gameCont));

  // Markers at the window's lower edge for pieces the scroll left below it.
  auto* below = view->AddComponent<game::BelowWindowMarkers>();
  below->board = self;
  below->window = RefOf(view);
  for (int i = 0; i < game::board::kLanes; ++i) {
    SceneObject* marker = Node("BelowMarker" + std::to_string(i), view,
                               {kLane0X + game::board::Cell(i, 0).x, -kBoardView.y / 2 + 62}, {110, 110});
    auto* disc = UIImage(marker, "BelowMarker", Color::Hex(0x2A211D, 0.82f));
    disc->raycastTarget = false;
    auto* icon = PlainImage(Node("Icon", marker, {0, 7}, {64, 64}), Color::White());
    icon->raycastTarget = false;
    marker->SetActive(false);
    below->markers.emplace_back(disc);
    below->icons.emplace_back(icon);
  }
  board->itemClone = RefOf(BuildItemTemplate(templates));

  // Arrows under the lanes, and a lock on each lane a difficulty leaves unused.
  SceneObject* lanes = Node("Lanes", panelObject, {0, kArrowY});
  for (int i = 0; i < game::board::kLanes; ++i) {
    const Vec2 pos{(kLane0X + game::board::Cell(i, 0).x) * kBoardScale, 0};
    auto* lock = UIImage(Node("Lock" + std::to_string(i), lanes, pos, {100, 100}), "LaneLock", kCharcoal);
    lock->raycastTarget = false;
    board->lockList.emplace_back(lock);
    board->btnList.emplace_back(MakeButton("Arrow" + std::to_string(i), lanes, pos, {100, 92}, "LaneArrow", kEmber,
                                           "Arrow" + std::to_string(i), [self, i] {
                                             if (self) self->OnStepBtnEvent(i);
                                           }));
  }
  auto* next = MakeButton("NextBtn", panelObject, {0, 65 - 960}, {320, 126}, "BtnNext", kEmber, "Next", [self] {
    if (self) self->OnNextBtnEvent();
  });
  auto* dimmer = panelObject->AddComponent<game::HeldInputDimmer>();
  dimmer->buttons = board->btnList;
  dimmer->buttons.emplace_back(next);

  // Customers along the top, then the scores with home and restart.
  SceneObject* players = Fill("PlayerCont", panelObject);
  for (int i = 0; i < 3; ++i) board->playerItems.emplace_back(BuildSlot(players, i, {-340.0f + 340.0f * i, kSlotY}));
  SceneObject* top = Node("TopBar", panelObject, {0, kTopY});
  BuildScorePlate(top, "MaxScore", {-210, 0}, "ScorePlateBest", kGold, board->titleTxt01, board->maxScoreTxt);
  BuildScorePlate(top, "NowScore", {210, 0}, "ScorePlate", kCream, board->titleTxt02, board->nowScoreTxt);
  MakeButton("HomeBtn", top, {-460, 0}, {120, 120}, "BtnHome", kEmber, "Home", [self] {
    if (self) self->OnHomeBtnEvent();
  });
  MakeButton("RestartBtn", top, {460, 0}, {120, 120}, "BtnRestart", kEmber, "Restart", [self] {
    if (self) self->OnRefreshBtnEvent();
  });
  board->hint = RefOf(BuildHint(panelObject, top, *board, next->gameObject()));
  BuildUndo(top, *board);

  // Completion effects fly over everything else on the board, in the slots' coordinates.
  SceneObject* effects = Fill("EffectCont", panelObject);
  hub.effectCont = RefOf(effects);
  hub.cmpEffectClone = RefOf(BuildCmpEffectTemplate(templates));

  // The score popups rise over the completion effect's glow, each from its customer's place.
  SceneObject* popups = Fill("ScorePopupCont", panelObject);
  for (auto& slot : board->playerItems)
    if (game::ScorePopup* popup = slot ? slot->scorePopup.get() : nullptr) {
      SceneObject* object = popup->gameObject();
      const Vec2 at = object->parent()->anchoredPosition + object->anchoredPosition;
      object->SetParent(popups);
      object->anchoredPosition = at;
    }

  // The parts follow the canvas: the board takes the height the screen has.
  auto* fit = panelObject->AddComponent<game::BoardLayout>();
  fit->board = RefOf(boardRoot);
  fit->lanes = RefOf(lanes);
  fit->next = RefOf(next->gameObject());
  fit->topBar = RefOf(top);
  fit->customerLayers = {RefOf(players), RefOf(effects), RefOf(popups)};
  fit->hintTip = board->hint->tipObj;

  panelObject->SetActive(false);
  return board;
}

}  // namespace startup
