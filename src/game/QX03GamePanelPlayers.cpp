// The customers at the counter on show: arrivals, the mark of the one being served, leaving.
#include <algorithm>
#include <string>

#include "game/QX03GamePanel.h"
#include "game/QX03PlayerData.h"
#include "game/QX03PlayerItem.h"
#include "platform/Log.h"

namespace game {

void QX03GamePanel::CreatePlayer(bool isNow) {
  const int slot = rules::AddCustomer(model, isNow);
  if (slot < 0) {
    platform::Log::Error("QX03GamePanel: no free customer slot for customer " +
                         std::to_string(model.customers.playerId));
    return;
  }
  shown = model;
  ShowCounts();
  ShowArrival(slot);
}

void QX03GamePanel::ShowArrival(int slot) {
  const auto& customer = shown.customers.slots[static_cast<size_t>(slot)];
  auto data = std::make_shared<QX03PlayerData>();
  // She arrives with full patience; a wait later in the same press shows as a wait.
  rules::Customer arriving = *customer;
  arriving.nowHp = rules::kFullPatience;
  data->Init(arriving);
  ShowPlayer(data);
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

QX03PlayerItem* QX03GamePanel::GetNowPlayerItem() {
  for (auto& slot : playerItems)
    if (slot->data && slot->data->id() == nowPlayerId) return slot.get();
  platform::Log::Info("QX03GamePanel: nobody is being served (customer " + std::to_string(nowPlayerId) + ")");
  return nullptr;
}

bool QX03GamePanel::IsNoPlayer() const {
  return std::all_of(playerItems.begin(), playerItems.end(), [](const auto& slot) { return slot->isNull(); });
}

void QX03GamePanel::ShowLeaving(int slot) {
  // At the end of a game the last one served stays at the counter under the result panel.
  if (shown.over && shown.customers.slots[static_cast<size_t>(slot)]) return;
  playerItems[static_cast<size_t>(slot)]->CLearAll();
  if (!shown.over) MarkServed();
}

void QX03GamePanel::MarkServed() {
  for (auto& slot : playerItems)
    if (slot->data) slot->SetNow(slot->data->id() == nowPlayerId);
}

}  // namespace game
