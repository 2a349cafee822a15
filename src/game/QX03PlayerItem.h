#pragma once
// A customer slot at the counter: face, patience, the mark of the customer being served, the
// low-patience warning, the skewer after serving, and the remark when leaving. A running remark
// holds the board; the slot owns that hold and gives it back when the remark ends or is stopped.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/QX03Manager.h"
#include "game/QX03PlayerData.h"
#include "game/ScorePopup.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace game {

class QX03PlayerItem : public platform::Behaviour<QX03PlayerItem> {
 public:
  platform::Ref<platform::Image> headImg;
  platform::Ref<platform::SceneObject> resultTF;
  platform::Ref<platform::Image> nowImg;
  platform::Ref<platform::Image> warningImg;
  platform::Ref<platform::Label> hpTxt;
  std::vector<platform::Ref<platform::Image>> resultListImgs;
  platform::Ref<platform::SceneObject> dialogObj;
  platform::Ref<platform::Label> dialogTxt;
  // Patience as a bar under the face (the number itself stays hidden).
  platform::Ref<platform::Image> hpBar;
  // The bar's colour in each mood band, multiplier ×1 first (the bands of the help picture).
  std::vector<platform::Color> hpBarColors;
  // "+N ×M" rising from the customer when a skewer for them scores.
  platform::Ref<ScorePopup> scorePopup;
  // A copy of the face that rises and fades when a customer leaves (the slot is free at once).
  platform::Ref<platform::Image> leavingImg;
  void DeclareReferences(platform::ReferenceList& refs) const override;
  static constexpr float kArriveSeconds = 0.35f;  // a new customer pops in
  static constexpr float kLeaveSeconds = 0.4f;

  std::shared_ptr<QX03PlayerData> data;
  bool isNull() const { return isNull_; }
  std::optional<platform::Tween> nowTweener;
  std::optional<platform::Tween> warningTweener;
  bool isSelf = false;
  bool isCreateNewPlay = false;
  std::optional<platform::Tween> dialogTW;
  // Path of the face sprite on show, "" when the slot is empty.
  std::string facePath;

  void SetData(std::shared_ptr<QX03PlayerData> value);
  // A customer as a resumed game had it: served or waiting, warning and face by its patience.
  void Show(std::shared_ptr<QX03PlayerData> value, bool isNow, bool calledNext);
  void SetNow(bool isNow);
  // Shows patience changed by value (face, bar, warning); true when it has run out.
  bool UpdateState(int value);
  // Shows the customer as a press of the game left her: her patience, whether she called.
  void ShowWaited(const rules::Customer& customer);
  void ShowResult();
  // What the skewer for this customer earned, and at which multiplier.
  void ShowScore(int points, int multiplier);
  // A remark for 3 s, then callback; holds the board meanwhile.
  void ShowDialog(const std::string& text, std::function<void()> callback);
  void CLearAll();
  // The slot as a game shown at once has it (a game set up, continued, taken back): no arrival
  // or leaving is played, the customer is simply there or not.
  void ShowAtRest(const std::shared_ptr<QX03PlayerData>& value, bool isNow, bool calledNext);
  void ClearAtRest();
  // Stops a running remark without its callback and gives back its hold; the bubble stays.
  void StopDialog();
  // Ends a running remark at once, as if read: its callback runs.
  void FinishDialog();
  bool isTalking() const { return dialogTW.has_value(); }

  static std::string FacePath(int headIndex, int state);

 private:
  void ShowFace(int state);
  void ShowPatience();
  void ShowWarning();
  void StopTween(std::optional<platform::Tween>& tween);
  void Arrive();
  void Leave();
  std::optional<platform::Tween> arriveTween_;
  std::optional<platform::Tween> leaveMove_;
  std::optional<platform::Tween> leaveFade_;
  std::optional<platform::Vec3> leavingHome_;
  void EndDialog();
  QX03Manager::Hold dialogHold_;
  std::function<void()> dialogCallback_;
  bool isNull_ = true;
  bool atRest_ = false;  // showing a game at once: no arrival or leaving plays
};

}  // namespace game
