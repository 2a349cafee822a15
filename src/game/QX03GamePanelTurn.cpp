// The running game: Next and the arrows, the step, the line check, scoring, scrolling, the end
// marker, and the home and restart buttons.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/QX03GameHint.h"
#include "game/QX03GameItem.h"
#include "game/QX03GamePanel.h"
#include "game/QX03PlayerData.h"
#include "game/QX03PlayerItem.h"
#include "game/screens/QX03MessageBox.h"
#include "platform/Log.h"
#include "platform/core/Random.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03SoundManager.h"
#include "services/QX03UseDataManager.h"
#include "vocabulary/QX03GameConfig.h"

namespace game {

namespace {
constexpr float kEffectBelowCustomer = 132;
constexpr int kEndFrameLength = 5;
constexpr int kAdAbove = 80;  // a draw in [0, 100) above this asks for an ad

}  // namespace

bool QX03GamePanel::ChanceOfAd() { return platform::Random::Range(0, 100) > kAdAbove; }

void QX03GamePanel::OnNextBtnEvent() {
  if (Hub() && Hub()->isClick()) {
    Hub()->FlushSave();  // the step before this one is complete: it is on disk before this one begins
    UpdateAllItemEvent();
  }
  services::PlayButtonClick();
}

void QX03GamePanel::OnStepBtnEvent(int value) {
  QX03Manager* hub = Hub();
  if (hub && hub->isClick()) {
    hub->FlushSave();
    if (value >= 0 && value < static_cast<int>(itemList.size()) && itemList[static_cast<size_t>(value)]) {
      itemList[static_cast<size_t>(value)]->OnManualMove(hub->TakeHold());
      UpdateAllItemEvent();
    } else {
      platform::Log::Error("QX03GamePanel: no piece in lane " + std::to_string(value));
    }
  }
  services::PlayButtonClick();
}

void QX03GamePanel::UpdateAllItemEvent() {
  QX03Manager* hub = Hub();
  hint->StopShow();
  for (auto& item : itemList)
    if (item) item->OnNextEvent(hub->TakeHold());
  // A line formed in the step in which the served customer runs out is not scored.
  if (!OnRefreshPlayState()) OnCheckEvent();
  hub->OnNextStepEvent();
}

bool QX03GamePanel::OnCheckEvent() {
  if (itemList.empty() || !itemList.front()) return false;
  const rules::Line line = rules::CheckLine(RulesBoard());
  if (line == rules::Line::Beyond) {
    ShowFailureNotice();
    return false;
  }
  if (line != rules::Line::Skewer) return false;

  AddScore();
  QX03PlayerItem* slot = GetNowPlayerItem();
  if (!slot) return false;
  const platform::Vec3 p = slot->gameObject()->localPosition();
  platform::Log::Info("Completion effect created");
  platform::Ref<QX03GamePanel> self(this);
  Hub()->CreateCmpEffect({p.x, p.y - kEffectBelowCustomer, p.z}, [self] {
    if (self) self->OnCmpEffectEnd();
  });
  return true;
}

void QX03GamePanel::ShowFailureNotice() {
  platform::Log::Info("Result not checked: a piece is beyond the board");
  QX03Manager* hub = Hub();
  if (!hub) {
    platform::Log::Error("QX03GamePanel: no game manager for the failure notice, dealing anew");
    OnRefreshItem();
    return;
  }
  platform::Ref<QX03GamePanel> self(this);
  hub->messageBox->Show(
      services::QX03LanguageManager::Instance()->GetString("很抱歉,你未能成功串成,趁顾客离开之前赶快重新开始吧!"),
      [self] {
        if (self) self->OnRefreshItem();
      });
}

void QX03GamePanel::AddScore() {
  QX03PlayerItem* slot = GetNowPlayerItem();
  const std::int32_t m = slot && slot->data ? slot->data->hpScale() : 0;
  const std::int32_t sum = rules::SkewerScore(RulesBoard(), m);
  QX03Manager* hub = Hub();
  hub->AddScore(sum);
  if (slot) slot->ShowScore(sum, m);
  nowScoreTxt->text = std::to_string(hub->score);
  maxScoreTxt->text = std::to_string(services::QX03UseDataManager::GET_HISTORIC_SCORE(static_cast<int>(nowDiff)));
}

void QX03GamePanel::OnCmpEffectEnd() {
  QX03PlayerItem* slot = GetNowPlayerItem();
  if (slot) slot->ShowResult();
  if (QX03Manager* hub = Hub()) hub->ReleaseCmpEffectHold();
  if (!slot) return;
  platform::Ref<QX03GamePanel> self(this);
  slot->ShowDialog([self] {
    if (self) self->OnNpcDialogCallBack();
  });
}

float QX03GamePanel::ScrollTarget() const {
  float highest = 0;
  for (auto& item : itemList)
    if (item) highest = std::max(highest, item->offsetY);
  return std::max(static_cast<float>(gridNum - 11) * -QX03GameConfig::moveStep, -highest);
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
  if (++endStep < kEndFrameLength) return;
  endStep = 0;
  const auto frames = static_cast<std::int32_t>(endImgs.size());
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

void QX03GamePanel::OnRestartConfirmed() {
  if (ChanceOfAd()) QX03Manager::RequestAd();
  QX03Manager* hub = Hub();
  hub->score = 0;
  hub->ResetCount();
  InitGameParm();
}

}  // namespace game
