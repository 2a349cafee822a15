#pragma once
// One ingredient piece, one per lane. It counts down every step and, at 0, jumps up by as many
// rows as its kind says; a translucent shadow shows where it will land. While a move is in
// flight the piece owns exactly one hold on the hub's count.
//
// The rules decide, the piece shows: `lane` (kind, row, countdown) is its lane of the game on
// show; nowPos, stepNum and nowStep read it, and the piece animates what changed.
#include <cstdint>
#include <optional>

#include "game/QX03Manager.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "rules/Lane.h"
#include "vocabulary/GameItemType_QX03.h"

namespace game {

class QX03GameItem : public platform::Behaviour<QX03GameItem> {
 public:
  using Hold = QX03Manager::Hold;

  platform::Ref<platform::Image> img;
  platform::Ref<platform::Image> nextImg;  // the shadow, stepNum rows above (never past the fail row)
  platform::Ref<platform::Label> stepTxt;
  platform::Ref<platform::Label> stepTxt2;
  void DeclareReferences(platform::ReferenceList& refs) const override;
  GameItemType_QX03 itemType = GameItemType_QX03::Type01;
  rules::Lane lane;
  float nowPos = 0;   // row: the lane's row
  float stepNum = 0;  // countdown start and jump in rows
  std::int32_t nowStep = 0;
  float offsetY = 0;  // how far above y = 680 the last move ended
  std::int32_t score = 0;
  platform::Vec3 endPos;
  std::optional<platform::Tween> moveTweener;
  std::optional<platform::Tween> tweener;  // the warning pulse

  void Init(GameItemType_QX03 type, platform::Vec3 pos);
  // Shows a piece exactly as the rules hold it (a resumed game), standing still at its row.
  void Show(const rules::Lane& value, float x);
  // One step, as the rules made it (after: the lane now; jumped: its countdown ran out);
  // stepHold is the hold the board took for this piece.
  void OnNextEvent(const rules::Lane& after, bool jumped, Hold stepHold);
  // The arrow nudge up to row; moveHold is the hold the board took for it.
  void OnManualMove(int row, Hold moveHold);
  // Ends the animations and destroys the piece at once; releases no hold.
  void RemoveThis();

  // Ends a move in flight at its target without its end handler, and gives back its hold.
  // Deals and leaving the board use it so that no hold outlives its piece or its game.
  void FinishMoveAtOnce();
  // Ends a move in flight at its target as if it had run its course (the scroll follows).
  void FinishMove();

 private:
  void OnMoveEvent(Hold hold);
  void StartMove(Hold hold);
  void MoveEndEvent();
  void ClearMTweener();
  void WarningEffect();
  void ShowStep();
  void ReadLane();
  void PlaceShadow();
  Hold moveHold_;
};

}  // namespace game
