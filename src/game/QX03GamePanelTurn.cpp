// The running game on the board: Next and the arrows go to the rules, and the board shows the
// turn they decide, stage by stage; the end marker, and the home and restart buttons.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/DailyDeal.h"
#include "game/QX03GameHint.h"
#include "game/QX03GameItem.h"
#include "game/QX03GamePanel.h"
#include "game/QX03NPCManager.h"
#include "game/QX03PlayerData.h"
#include "game/QX03PlayerItem.h"
#include "game/ReplayFile.h"
#include "game/screens/QX03MessageBox.h"
#include "game/screens/QX03NovicePanel.h"
#include "platform/Log.h"
#include "platform/core/Random.h"
#include "services/GameSettings.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03SoundManager.h"
#include "services/QX03UseDataManager.h"
#include "services/Statistics.h"
#include "services/Vibration.h"
#include "vocabulary/QX03GameConfig.h"

namespace game {

namespace {
using Kind = rules::Event::Kind;
constexpr float kEffectBelowCustomer = 132;
constexpr int kEndFrameLength = 5;
constexpr int kAdAbove = 80;  // a draw in [0, 100) above this asks for an ad

rules::Remarks RemarkTable() { return QX03NPCManager::Table(services::QX03LanguageManager::IsChinese()); }
}  // namespace

// Draws from 81 to 99 pass, 19 of the 100 possible values; a draw of exactly 80 does not.
bool QX03GamePanel::ChanceOfAd() { return platform::Random::Range(0, 100) > kAdAbove; }

void QX03GamePanel::OnNextBtnEvent() {
  // A press without a lane is the Next button, while the arrows pass their lane number. The click
  // sounds even when the board takes no press.
  if (Hub() && Hub()->isClick()) Play(rules::Press{});
  services::PlayButtonClick();
}

void QX03GamePanel::OnStepBtnEvent(int value) {
  QX03Manager* hub = Hub();
  if (hub && hub->isClick()) {
    // The range is checked before the value is used as an index, and an empty lane is refused too,
    // so the rules are not given an arrow press for a lane that has no piece on the board.
    if (value >= 0 && value < static_cast<int>(itemList.size()) && itemList[static_cast<size_t>(value)])
      Play(rules::Press{value});
    else
      platform::Log::Error("QX03GamePanel: no piece in lane " + std::to_string(value));
  }
  services::PlayButtonClick();
}

// Needs a hub: both buttons check it, and that no hold is outstanding, before they call. The rules
// decide the whole turn at once; a refused press returns before the hint, the record or the
// history is touched.
void QX03GamePanel::Play(rules::Press press) {
  Hub()->FlushSave();  // the step before this one is complete: it is on disk before this one begins
  rules::Turn turn = rules::Play(model, press, RemarkTable());
  if (!turn.accepted) {
    platform::Log::Info("QX03GamePanel: the board takes no press now (the game is over or its deal failed)");
    return;
  }
  hint->StopShow();
  hint->OnPressed(press);
  record.moves.push_back({rules::Move::Kind::Press, press.lane});
  // The history has to see the model as it was before the press, so this comes before Begin, which
  // overwrites the model and takes the turn's stages away.
  history.Played(model, turn);
  Begin(std::move(turn));
}

void QX03GamePanel::Begin(rules::Turn turn) {
  // The model jumps to the end of the turn at once, while shown follows one stage at a time. Code
  // that draws the board during a turn must therefore read shown, not model.
  model = turn.result();
  pending_.assign(std::make_move_iterator(turn.stages.begin()), std::make_move_iterator(turn.stages.end()));
  ShowNextStage();
}

void QX03GamePanel::ShowNextStageAfter(rules::Stage::Cue cue) {
  // The next stage waits for one particular cue. If the front stage waits for the end of a remark,
  // the end of a skewer effect leaves it in the queue.
  if (!pending_.empty() && pending_.front().cue == cue) ShowNextStage();
}

void QX03GamePanel::ShowNextStage() {
  if (pending_.empty()) return;
  // The stage leaves the queue before its events are shown, because showing them can come back
  // into this method: with reduced motion ShowSkewer ends its effect at once, and that shows the
  // stage after it. A reference to the front would dangle by then.
  const rules::Stage stage = std::move(pending_.front());
  pending_.pop_front();
  // Set before the events run, since the steps, patience, new deals and the daily count all read
  // the state after this stage from shown.
  shown = stage.after;
  ShowCounts();
  for (const rules::Event& event : stage.events) ShowEvent(event, stage);
}

void QX03GamePanel::ShowEvent(const rules::Event& event, const rules::Stage& stage) {
  QX03Manager* hub = Hub();
  switch (event.kind) {
    case Kind::Nudge: itemList[static_cast<size_t>(event.lane)]->OnManualMove(event.value, hub->TakeHold()); break;
    case Kind::Step: ShowStep(stage); break;
    case Kind::Jump: break;  // shown with the step
    case Kind::Patience:
      // The slot is dereferenced unchecked, so a patience event must name a customer who is still
      // there after the stage.
      playerItems[static_cast<size_t>(event.slot)]->ShowWaited(*shown.customers.slots[static_cast<size_t>(event.slot)]);
      break;
    case Kind::Arrival: ShowArrival(event.slot); break;
    case Kind::Remark: ShowRemark(event); break;
    case Kind::Skewer:
      services::Statistics::SkewerMade(static_cast<int>(nowDiff));
      services::Vibration::Skewer();
      ShowSkewer(event);
      break;
    case Kind::FailedDeal:
      services::Vibration::Failure();
      hint->EndGuide();
      ShowFailureNotice();
      break;
    case Kind::Served:
      services::Statistics::CustomerServed(static_cast<int>(nowDiff));
      hint->EndGuide();
      ShowLeaving(event.slot);
      break;
    case Kind::Departure:
      services::Statistics::CustomerLost(static_cast<int>(nowDiff));
      services::Vibration::Failure();
      hint->EndGuide();
      ShowLeaving(event.slot);
      break;
    case Kind::NewDeal:
      hint->EndGuide();
      ShowDeal(shown.board);
      SlideHome();
      break;
    case Kind::TutorialStep: hub->OnNextStepEvent(); break;
    case Kind::GameOver:
      // The board stands still under the result panel: nothing of this game runs on.
      StopGameAnimations();
      FileRecord();
      DailyDeal::Count(shown);
      hub->OnGameOver(event.value == 1);
      // Stopping, filing and counting come first, since the hub then drops the saved game and
      // opens the result panel. A value of 1 means the game may open further difficulties.
      break;
    case Kind::Unlock: break;  // the hub stores what the game opened as the result panel shows
  }
}

void QX03GamePanel::ShowStep(const rules::Stage& stage) {
  QX03Manager* hub = Hub();
  for (size_t i = 0; i < itemList.size() && i < shown.board.lanes.size(); ++i) {
    const bool jumped = std::any_of(stage.events.begin(), stage.events.end(), [i](const rules::Event& e) {
      return e.kind == Kind::Jump && e.lane == static_cast<int>(i);
    });
    // Each lane takes its own hold, so with four lanes the count rises by four and the board
    // accepts no press until the last of them is released.
    itemList[i]->OnNextEvent(shown.board.lanes[i], jumped, hub->TakeHold());
  }
}

void QX03GamePanel::ShowSkewer(const rules::Event& event) {
  QX03Manager* hub = Hub();
  hub->AddScore(event.value);
  // A negative slot means that nobody was served. The method then ends before the effect, so no
  // hold is taken and no end of an effect will call for the next stage.
  QX03PlayerItem* slot = event.slot >= 0 ? playerItems[static_cast<size_t>(event.slot)].get() : nullptr;
  if (slot) slot->ShowScore(event.value, event.value2);
  ShowScores();
  if (!slot) {
    platform::Log::Info("QX03GamePanel: a skewer with nobody served scores nothing");
    return;
  }
  const platform::Vec3 p = slot->gameObject()->localPosition();
  // The effect ends later, so its callback checks that the panel still exists instead of relying
  // on a bare this.
  platform::Ref<QX03GamePanel> self(this);
  hub->CreateCmpEffect({p.x, p.y - kEffectBelowCustomer, p.z}, [self] {
    if (self) self->OnCmpEffectEnd();
  });
  // With reduced motion the celebration is at its shortest: the skewer reaches her at once.
  if (services::GameSettings::ReducedMotion()) hub->FinishCmpEffects();
}

void QX03GamePanel::OnCmpEffectEnd() {
  QX03PlayerItem* slot = GetNowPlayerItem();
  if (slot) slot->ShowResult();
  // The hold is released before the next stage is shown. Should that stage start another effect, a
  // release after it would drop the new effect's hold and open the board too early.
  Hub()->ReleaseCmpEffectHold();
  ShowNextStageAfter(rules::Stage::Cue::AfterSkewer);
}

void QX03GamePanel::ShowRemark(const rules::Event& event) {
  QX03PlayerItem* slot = playerItems[static_cast<size_t>(event.slot)].get();
  // Without customer data the face is 0, for which the remark tables have no entry: the text comes
  // back empty and an error is logged. The value is the mood and value2 the number of the remark
  // in it.
  const int face = slot->data ? slot->data->headIndex : 0;
  platform::Ref<QX03GamePanel> self(this);
  slot->ShowDialog(QX03NPCManager::Instance()->GetNpsDialog(face, event.value, event.value2), [self] {
    if (self) self->ShowNextStageAfter(rules::Stage::Cue::AfterRemark);
  });
}

void QX03GamePanel::ShowFailureNotice() {
  platform::Log::Info("QX03GamePanel: a piece went past the last row, the deal has failed");
  platform::Ref<QX03GamePanel> self(this);
  Hub()->messageBox->Show(
      services::QX03LanguageManager::Instance()->GetString("很抱歉,你未能成功串成,趁顾客离开之前赶快重新开始吧!"),
      [self] {
        if (self) self->OnRefreshItem();
      });
}

void QX03GamePanel::OnRefreshItem() {
  Hub()->FlushSave();  // the failed deal, before the new one replaces it
  rules::Turn turn = rules::DealAfterFailure(model);
  if (!turn.accepted) return;
  record.moves.push_back({rules::Move::Kind::ReadNotice});
  // The undo steps belong to the deal just replaced; dropping them keeps an undo from leading back
  // into the failed board.
  history.Clear();
  Begin(std::move(turn));
}

std::optional<rules::Plan> QX03GamePanel::UseHint() {
  if (model.hintsLeft <= 0) return std::nullopt;
  // Recorded before the rules look for a plan, so a request that finds none is in the record as
  // well.
  record.moves.push_back({rules::Move::Kind::Hint});
  std::optional<rules::Plan> plan = rules::AskHint(model);
  // A hint produces no stage, and stages are what otherwise update shown, so the count is copied
  // over here.
  shown.hintsLeft = model.hintsLeft;
  if (plan) Hub()->MarkChanged();
  return plan;
}

void QX03GamePanel::AddHint() {
  const rules::Move video{rules::Move::Kind::VideoHint};
  // The rules may refuse the move; only an accepted one reaches the record and the shown count.
  if (!rules::ApplyMove(model, history, video, nullptr)) return;
  record.moves.push_back(video);
  shown.hintsLeft = model.hintsLeft;
  Hub()->MarkChanged();
}

float QX03GamePanel::ScrollTarget() const {
  float highest = 0;
  for (auto& item : itemList)
    if (item) highest = std::max(highest, item->offsetY);
  // The grid moves down by the height of the highest piece, but no further than the rows above the
  // cap allow. If those rows add up to 400, a highest piece at 250 gives -250 and one at 600 gives
  // -400; with no piece above 0 nothing has to scroll.
  return std::max(static_cast<float>(gridNum - rules::kRowsBelowCap) * -QX03GameConfig::moveStep, -highest);
}

void QX03GamePanel::OnMoveGrid() {
  const float target = ScrollTarget();
  if (target < 0) {
    OnGCTweenerCmpEvent();
    SlideTo(target + kHomeY);
  }
}

void QX03GamePanel::OnUpDate() {
  if (endImgs.empty()) return;
  // The end marker changes its picture on every fifth call: endStep counts 1 to 4 and returns, and
  // the fifth call resets it and goes on.
  if (++endStep < kEndFrameLength) return;
  endStep = 0;
  const auto frames = static_cast<std::int32_t>(endImgs.size());
  // The clamp keeps an index left over from a longer list within this one. The step below wraps
  // around, so with three frames index 2 is followed by 0.
  endImgIndex = std::clamp(endImgIndex, 0, frames - 1);
  endImgs[static_cast<size_t>(endImgIndex)]->gameObject()->SetActive(false);
  endImgIndex = (endImgIndex + 1) % frames;
  endImgs[static_cast<size_t>(endImgIndex)]->gameObject()->SetActive(true);
}

void QX03GamePanel::OnHomeBtnEvent() {
  services::PlayButtonClick();
  if (QX03Manager* hub = Hub()) hub->OnBackHomePage();
  if (ChanceOfAd()) QX03Manager::RequestAd();
}

void QX03GamePanel::OnRefreshBtnEvent() {
  services::PlayButtonClick();
  QX03Manager* hub = Hub();
  if (!hub) {
    // A restart resets the hub's score and count: without it there is nothing to restart.
    platform::Log::Error("QX03GamePanel: no game manager, the restart button does nothing");
    return;
  }
  platform::Ref<QX03GamePanel> self(this);
  hub->messageBox->Show(
      services::QX03LanguageManager::Instance()->GetString("确定要重新开始本次挑战吗", "?"),
      [self] {
        if (self) self->OnRestartConfirmed();
      },
      nullptr);
}

bool QX03GamePanel::CanUndo() const {
  const QX03Manager* hub = Hub();
  // Both tests are needed: the queue is already empty while the pieces of the last stage still
  // move, and only the holds tell of that. An open message box blocks undo too.
  return hub && hub->moveItemNum == 0 && pending_.empty() && history.CanUndo(model) &&
         !hub->messageBox->gameObject()->activeSelf();
}

void QX03GamePanel::Undo() {
  if (!CanUndo()) return;
  history.Undo(model);
  // The undone press stays in the record and the undo is added behind it, so the record lists the
  // moves as they were made.
  record.moves.push_back({rules::Move::Kind::Undo});
  hint->EndGuide();
  Hub()->MarkChanged();
  // The hub keeps its own running score beside the model's, so it has to be set back as well.
  Hub()->score = model.score;
  ShowModel();
}

void QX03GamePanel::AddUndo() {
  const rules::Move video{rules::Move::Kind::VideoUndo};
  if (!rules::ApplyMove(model, history, video, nullptr)) return;
  record.moves.push_back(video);
  shown.undosLeft = model.undosLeft;
  Hub()->MarkChanged();
}

void QX03GamePanel::FileRecord() {
  // Only a record that covers the whole game is written. Clearing it and the flag afterwards makes
  // a second call for the same game write nothing.
  if (recordComplete && !record.moves.empty()) ReplayFile::Write(record);
  record.moves.clear();
  recordComplete = false;  // nothing more belongs to this game
}

void QX03GamePanel::OnRestartConfirmed() {
  // The old game's moves must be filed before the new deal is set up. The hub is used unchecked
  // below, as the restart button opens its question only when there is one.
  FileRecord();
  if (ChanceOfAd()) QX03Manager::RequestAd();
  QX03Manager* hub = Hub();
  hub->score = 0;
  // Holds of animations still under way become void here, so their late release cannot change the
  // new game's count.
  hub->ResetCount();
  // Today's deal starts again as today's deal.
  if (model.dailyDay != 0)
    StartDaily(model.dailyDay);
  else
    InitGameParm();
}

}  // namespace game
