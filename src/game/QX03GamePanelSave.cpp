// The board's part of the saved game: what it holds after a completed step, and opening the
// board on it again at rest, with every derived position (piece heights, the scroll, the marks
// of the customers) as the step's animations left them.
#include <algorithm>

#include "game/QX03GameHint.h"
#include "game/QX03GameItem.h"
#include "game/QX03GamePanel.h"
#include "game/QX03PlayerData.h"
#include "game/QX03PlayerItem.h"
#include "game/QX03SavedGame.h"
#include "game/screens/QX03NovicePanel.h"
#include "platform/Log.h"
#include "platform/core/Random.h"
#include "vocabulary/QX03GameConfig.h"

namespace game {

QX03SavedGame QX03GamePanel::Snapshot() const {
  QX03SavedGame saved;
  const QX03Manager* hub = Hub();
  saved.diff = static_cast<std::int32_t>(nowDiff);
  saved.gridNum = gridNum;
  saved.lineNum = lineNum;
  const rules::Board board = RulesBoard();
  saved.lanes.emplace();
  for (const rules::Lane& lane : board.lanes)
    saved.lanes->insert(saved.lanes->end(), {lane.kind, lane.row, lane.countdown});
  saved.skewer = board.skewer;
  saved.customers.emplace();
  for (const auto& slot : playerItems) {
    if (slot && slot->data)
      saved.customers->insert(saved.customers->end(), {1, slot->data->id(), slot->data->nowHp, slot->data->headIndex,
                                                       slot->isCreateNewPlay ? 1 : 0});
    else
      saved.customers->insert(saved.customers->end(), QX03SavedGame::kCustomerFields, 0);
  }
  saved.nowPlayerId = nowPlayerId;
  saved.playerId = playerId;
  saved.maxPlayerNum = maxPlayerNum;
  saved.playerNum = playerNum;
  saved.playerCmpNum = playerCmpNum;
  saved.createPlayerNum = createPlayerNum;
  saved.score = hub ? hub->score : 0;
  saved.hintsLeft = hint ? hint->hintsLeft : 0;
  if (hub && hub->novicePanel && hub->novicePanel->gameObject()->activeSelf()) {
    saved.noviceIndex = hub->novicePanel->index;
    saved.noviceStep = hub->novicePanel->step;
  }
  saved.generator = platform::Random::SaveState();
  return saved;
}

void QX03GamePanel::Resume(const QX03SavedGame& saved) {
  StopGameAnimations();
  nowDiff = static_cast<GameDiff_QX03>(saved.diff);
  gridNum = saved.gridNum;
  lineNum = saved.lineNum;
  maxPlayerNum = saved.maxPlayerNum;
  nowPlayerId = saved.nowPlayerId;
  playerId = saved.playerId;
  playerNum = saved.playerNum;
  playerCmpNum = saved.playerCmpNum;
  createPlayerNum = saved.createPlayerNum;
  PlaceEndMarker();
  ShowScores();

  rules::Board board{gridNum, {}, *saved.skewer};
  for (size_t i = 0; i < saved.lanes->size(); i += QX03SavedGame::kLaneFields)
    board.lanes.push_back({(*saved.lanes)[i], (*saved.lanes)[i + 1], (*saved.lanes)[i + 2]});
  ShowDeal(board);
  // Every move of a completed step has ended: a piece above the scroll line says how far.
  const float lockY = QX03GameConfig::moveStep * QX03GameConfig::lockLine;
  for (auto& item : itemList)
    if (item) item->offsetY = std::max(0.0f, item->gameObject()->localPosition().y - lockY);
  GameCont->SetLocalPosition({171, kHomeY + std::min(0.0f, ScrollTarget()), 0});

  for (size_t i = 0; i < playerItems.size(); ++i) {
    const auto& slot = playerItems[i];
    slot->CLearAll();
    const std::int32_t* c = &(*saved.customers)[i * QX03SavedGame::kCustomerFields];
    if (c[0] == 0) continue;
    auto data = std::make_shared<QX03PlayerData>();
    data->Init(rules::Customer{c[1], c[2], c[3], c[4] == 1});
    slot->Show(data, c[1] == nowPlayerId, c[4] == 1);
  }
  ShowLanes();
  InitGrid();
  hint->SetHintsLeft(saved.hintsLeft);
  QX03Manager* hub = Hub();
  if (saved.noviceIndex >= 0 && hub) hub->novicePanel->ShowAt(saved.noviceIndex, saved.noviceStep);
  if (!platform::Random::LoadState(*saved.generator))
    platform::Log::Error(
        "QX03GamePanel: the saved game's random state does not load; play goes on with the current one");
  // A game saved on a failed deal shows the notice again; its OK deals anew.
  if (rules::CheckLine(board) == rules::Line::Beyond) ShowFailureNotice();
}

}  // namespace game
