// The customer flow of the board: arrivals, the customer being served, departures, game end.
#include <algorithm>
#include <string>

#include "game/GameDraw.h"
#include "game/QX03GamePanel.h"
#include "game/QX03PlayerData.h"
#include "game/QX03PlayerItem.h"
#include "platform/Log.h"

namespace game {

void QX03GamePanel::CreatePlayer(bool isNow) {
  auto data = std::make_shared<QX03PlayerData>();
  data->Init(playerId);
  if (isNow) nowPlayerId = playerId;
  ShowPlayer(data);
  ++createPlayerNum;
  ++playerId;
}

void QX03GamePanel::ShowPlayer(const std::shared_ptr<QX03PlayerData>& value) {
  for (auto& slot : playerItems) {
    if (!slot->isNull()) continue;
    slot->SetData(value);
    slot->SetNow(nowPlayerId == value->id());
    return;
  }
  platform::Log::Error("QX03GamePanel: no free customer slot for customer " + std::to_string(value->id()));
}

bool QX03GamePanel::TryRefreshPlayer(const QX03PlayerData& value) {
  if (createPlayerNum >= maxPlayerNum) return false;
  if (std::none_of(playerItems.begin(), playerItems.end(), [](const auto& slot) { return slot->isNull(); }))
    return false;
  if (!rules::CallsNext(value.nowHp, GameDraw())) return false;
  CreatePlayer(false);
  return true;
}

QX03PlayerItem* QX03GamePanel::GetNowPlayerItem() {
  for (auto& slot : playerItems)
    if (slot->data && slot->data->id() == nowPlayerId) return slot.get();
  platform::Log::Info("Customer being served not found: " + std::to_string(nowPlayerId));
  return nullptr;
}

bool QX03GamePanel::IsNoPlayer() const {
  return std::all_of(playerItems.begin(), playerItems.end(), [](const auto& slot) { return slot->isNull(); });
}

bool QX03GamePanel::OnRefreshPlayState() {
  bool servedRanOut = false;
  for (auto& slot : playerItems) {
    const bool served = slot->data && slot->data->id() == nowPlayerId;
    const bool ranOut = slot->UpdateState(-1);
    if (served) servedRanOut = ranOut;
  }
  return servedRanOut;
}

void QX03GamePanel::OnNpcDialogCallBack() { OnNextPlayerEvent(); }

void QX03GamePanel::OnNextPlayerEvent() {
  ++playerNum;
  ++playerCmpNum;
  if (CheckGameResult()) return;
  for (auto& slot : playerItems) {
    if (slot->data && slot->data->id() == nowPlayerId) {
      const QX03PlayerData served = *slot->data;
      PlayerHappyLeave(served);
      break;
    }
  }
  if (IsNoPlayer()) CreatePlayer(true);
}

void QX03GamePanel::PlayerHappyLeave(const QX03PlayerData& value) {
  nowPlayerId = kNoPlayer;
  for (auto& slot : playerItems) {
    if (!slot->data) continue;
    if (slot->data->id() == value.id())
      slot->CLearAll();
    else
      nowPlayerId = std::min(nowPlayerId, slot->data->id());
  }
  for (auto& slot : playerItems)
    if (slot->data) slot->SetNow(slot->data->id() == nowPlayerId);
  if (nowDiff == GameDiff_QX03::Diff01)
    InitEaseItem02();
  else
    InitItem();
}

void QX03GamePanel::PlayerLeave() {
  ++playerNum;
  if (CheckGameResult()) return;
  nowPlayerId = kNoPlayer;
  for (auto& slot : playerItems)
    if (slot->data) nowPlayerId = std::min(nowPlayerId, slot->data->id());
  for (auto& slot : playerItems)
    if (slot->data) slot->SetNow(slot->data->id() == nowPlayerId);
  InitItem();
}

bool QX03GamePanel::CheckGameResult() {
  if (playerNum < maxPlayerNum) return false;
  // The board stands still under the result panel: nothing of this game runs on.
  StopGameAnimations();
  if (QX03Manager* hub = Hub()) hub->OnGameOver(playerCmpNum > 0);
  return true;
}

}  // namespace game
