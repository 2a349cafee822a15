// The board's set-up: difficulty parameters, background cells, the three deals.
#include "game/QX03GamePanel.h"

#include <string>

#include "game/GameDraw.h"
#include "game/QX03GameHint.h"
#include "game/QX03GameItem.h"
#include "game/QX03PlayerData.h"
#include "game/QX03PlayerItem.h"
#include "game/screens/QX03MessageBox.h"
#include "game/screens/QX03NovicePanel.h"
#include "platform/Log.h"
#include "platform/core/World.h"
#include "platform/ui/GridLayout.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03UseDataManager.h"
#include "vocabulary/BoardUnits.h"
#include "vocabulary/QX03GameConfig.h"

namespace game {

namespace {
constexpr float kSlideSeconds = 0.5f;
const platform::Color kCellEven = platform::Color::Hex(0x9E9383);  // 158, 147, 131
const platform::Color kCellOdd = platform::Color::Hex(0xAAA598);   // 170, 165, 152

struct DiffParams {
  std::int32_t maxPlayerNum, lineNum, gridNum;
};

DiffParams ParamsOf(GameDiff_QX03 diff) {
  switch (diff) {
    case GameDiff_QX03::Diff01: return {2, 2, 10};
    case GameDiff_QX03::Diff02: return {3, 3, 30};
    case GameDiff_QX03::Diff03: return {4, 4, 30};
    case GameDiff_QX03::Diff04: return {5, 5, 30};
    case GameDiff_QX03::Diff05: return {QX03GamePanel::kNoPlayer, 3, 30};
    case GameDiff_QX03::Diff06: return {QX03GamePanel::kNoPlayer, 4, 30};
    case GameDiff_QX03::Diff07: return {QX03GamePanel::kNoPlayer, 5, 30};
  }
  platform::Log::Error("QX03GamePanel: unknown difficulty " + std::to_string(static_cast<int>(diff)) +
                       ", playing Easy");
  return {2, 2, 10};
}

std::string Text(const std::string& key) { return services::QX03LanguageManager::Instance()->GetString(key); }
}  // namespace

std::shared_ptr<platform::Component> QX03GamePanel::Clone() const { return std::make_shared<QX03GamePanel>(*this); }

void QX03GamePanel::OnStartGame(GameDiff_QX03 value) {
  OnShow();
  nowDiff = value;
  InitGameParm();
}

void QX03GamePanel::InitLanguage() {
  titleTxt01->text = Text("最高得分");
  titleTxt02->text = Text("当前分数");
}

void QX03GamePanel::ShowScores() {
  const QX03Manager* hub = Hub();
  nowScoreTxt->text = std::to_string(hub ? hub->score : 0);
  maxScoreTxt->text = std::to_string(services::QX03UseDataManager::GET_HISTORIC_SCORE(static_cast<int>(nowDiff)));
}

void QX03GamePanel::InitGameParm() {
  StopGameAnimations();
  nowPlayerId = playerNum = playerCmpNum = createPlayerNum = playerId = 0;
  gridNum = 30;
  nowScoreTxt->text = "0";
  maxScoreTxt->text = std::to_string(services::QX03UseDataManager::GET_HISTORIC_SCORE(static_cast<int>(nowDiff)));
  PlaceEndMarker();
  GameCont->SetLocalPosition({171, kHomeY, 0});
  for (auto& slot : playerItems) slot->CLearAll();

  const DiffParams params = ParamsOf(nowDiff);
  maxPlayerNum = params.maxPlayerNum;
  lineNum = params.lineNum;
  gridNum = params.gridNum;
  failLineTF->anchoredPosition = {failLineTF->anchoredPosition.x,
                                  QX03GameConfig::moveStep * (static_cast<float>(gridNum) - 0.5f)};
  if (nowDiff == GameDiff_QX03::Diff01)
    InitEaseItem();
  else
    InitItem();

  ShowLanes();
  InitGrid();
  InitPlayerData();
  hint->OnNewGame();
}

void QX03GamePanel::PlaceEndMarker() {
  // Placed while gridNum is still 30: the marker stands at the same height for every difficulty.
  constexpr float kMarkerRows = 30;
  endTF->anchoredPosition = {-172, QX03GameConfig::moveStep * kMarkerRows - 580};
}

void QX03GamePanel::ShowLanes() {
  for (size_t i = 0; i < btnList.size(); ++i)
    btnList[i]->gameObject()->SetActive(static_cast<std::int32_t>(i) < lineNum);
  for (size_t i = 0; i < lockList.size(); ++i)
    lockList[i]->gameObject()->SetActive(static_cast<std::int32_t>(i) >= lineNum);
}

void QX03GamePanel::InitGrid() {
  auto& world = platform::World::Get();
  const auto children = gridCont->children();
  for (auto& child : children) world.Destroy(child.get());
  const int cells = gridNum * 5 + 15;
  for (int i = 0; i < cells; ++i) {
    platform::SceneObject* cell = world.Instantiate(*gridClone->gameObject(), gridCont.get());
    cell->SetActive(true);
    cell->localScale = platform::Vec3::One();
    cell->SetLocalPosition({0, 0, 0});
    if (auto* image = cell->GetComponent<platform::Image>()) image->color = (i % 5) % 2 == 0 ? kCellEven : kCellOdd;
  }
  if (auto* layout = gridCont->GetComponent<platform::GridLayout>()) layout->Arrange();
}

void QX03GamePanel::InitPlayerData() {
  const std::int32_t count = std::min<std::int32_t>(maxPlayerNum, 1);
  for (std::int32_t i = 0; i < count; ++i) CreatePlayer(false);
}

void QX03GamePanel::RemoveItems() {
  const auto children = itemCont->children();
  for (auto& child : children) {
    if (auto* item = child->GetComponent<QX03GameItem>()) {
      // RemoveThis gives back no hold: a move still in flight gives its back here.
      item->FinishMoveAtOnce();
      item->RemoveThis();
    } else {
      platform::World::Get().Destroy(child.get());
    }
  }
}

QX03GameItem* QX03GamePanel::CreateItem(const rules::Lane& lane, float x) {
  platform::SceneObject* copy = platform::World::Get().Instantiate(*itemClone->gameObject(), itemCont.get());
  copy->SetActive(true);
  copy->localScale = platform::Vec3::One();
  auto* item = copy->GetComponent<QX03GameItem>();
  item->Show(lane, x);
  itemList.emplace_back(item);
  return item;
}

void QX03GamePanel::ShowDeal(const rules::Board& deal) {
  RemoveItems();
  itemList.clear();
  for (size_t i = 0; i < deal.lanes.size(); ++i) CreateItem(deal.lanes[i], board::kLaneWidth * static_cast<float>(i));
  resultItemList.clear();
  for (int kind : deal.skewer) resultItemList.push_back(static_cast<GameItemType_QX03>(kind));
}

rules::Board QX03GamePanel::RulesBoard() const {
  rules::Board board{gridNum, {}, {}};
  for (const auto& item : itemList)
    if (item) board.lanes.push_back(item->lane);
  for (auto kind : resultItemList) board.skewer.push_back(static_cast<int>(kind));
  return board;
}

void QX03GamePanel::OnRefreshItem() {
  if (QX03Manager* hub = Hub()) hub->FlushSave();  // the failed deal, before the new one replaces it
  InitItem();
}

int QX03GamePanel::ServedPatience() const {
  for (const auto& slot : playerItems)
    if (slot->data && slot->data->id() == nowPlayerId) return slot->data->nowHp;
  return rules::kNoLimit;
}

void QX03GamePanel::InitItem() {
  ShowDeal(rules::RandomDeal(lineNum, gridNum, GameDraw()));
  SlideHome();
}

GameItemType_QX03 QX03GamePanel::GetItemType(GameItemType_QX03 value) {
  return static_cast<GameItemType_QX03>(rules::DrawKind(static_cast<int>(value), GameDraw()));
}

void QX03GamePanel::InitEaseItem() {
  ShowDeal(rules::FixedDeal(lineNum, gridNum, 1));
  if (QX03Manager* hub = Hub())
    hub->novicePanel->OnShow();
  else
    platform::Log::Error("QX03GamePanel: no game manager to show the tutorial");
  SlideHome();
}

void QX03GamePanel::InitEaseItem02() {
  ShowDeal(rules::FixedDeal(lineNum, gridNum, 4));
  if (QX03Manager* hub = Hub()) hub->OnNextStepEvent();
  SlideHome();
}

void QX03GamePanel::AddResult() {
  std::vector<int> kinds;
  for (auto kind : resultItemList) kinds.push_back(static_cast<int>(kind));
  resultItemList.clear();
  for (int kind : rules::FillSkewer(std::move(kinds))) resultItemList.push_back(static_cast<GameItemType_QX03>(kind));
}

void QX03GamePanel::SlideHome() {
  OnGCTweenerCmpEvent();
  SlideTo(kHomeY);
}

void QX03GamePanel::SlideTo(float y) {
  QX03Manager* hub = Hub();
  if (!hub) {
    platform::Log::Error("QX03GamePanel: no game manager to hold the board while it slides");
    return;
  }
  gcHold_ = hub->TakeHold();
  platform::Vec3 to = GameCont->localPosition();
  to.y = y;
  gcTweener =
      platform::tween::MoveLocal(GameCont.get(), to, kSlideSeconds).OnComplete([this] { OnGCTweenerCmpEvent(); });
}

void QX03GamePanel::OnGCTweenerCmpEvent() {
  if (!gcTweener) return;
  gcTweener->Kill();
  gcTweener.reset();
  if (QX03Manager* hub = Hub()) hub->Release(gcHold_);
}

void QX03GamePanel::StopGameAnimations() {
  for (auto& item : itemList)
    if (item) item->FinishMoveAtOnce();
  OnGCTweenerCmpEvent();
  QX03Manager* hub = Hub();
  if (hub) hub->StopCmpEffects();
  for (auto& slot : playerItems) slot->StopDialog();
  // The failure notice or the restart question belongs to the game that is going away.
  if (hub) hub->messageBox->OnHide();
}

}  // namespace game
