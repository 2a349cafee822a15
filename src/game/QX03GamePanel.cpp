// The board's set-up: difficulty parameters, background cells, the three deals.
#include "game/QX03GamePanel.h"

#include <string>

#include "game/QX03GameHint.h"
#include "game/QX03GameItem.h"
#include "game/QX03PlayerData.h"
#include "game/QX03PlayerItem.h"
#include "game/screens/QX03MessageBox.h"
#include "game/screens/QX03NovicePanel.h"
#include "game/screens/QX03ResultPanel.h"
#include "platform/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ui/GridLayout.h"
#include "rules/Daily.h"
#include "rules/Difficulty.h"
#include "services/GameSettings.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03UseDataManager.h"
#include "vocabulary/BoardUnits.h"
#include "vocabulary/QX03GameConfig.h"

namespace game {

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kShortestSeconds = 1.0f / 60;
const platform::Color kCellEven = platform::Color::Hex(0x9E9383);  // 158, 147, 131
const platform::Color kCellOdd = platform::Color::Hex(0xAAA598);   // 170, 165, 152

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
  nowScoreTxt->text = std::to_string(shown.score);
  maxScoreTxt->text = std::to_string(services::QX03UseDataManager::GET_HISTORIC_SCORE(static_cast<int>(nowDiff)));
}

// Must run before the rest of the view is drawn: ShowScores looks up the best score by nowDiff,
// and the fail line, the cells and the lane buttons are laid out from the gridNum and lineNum set
// here.
void QX03GamePanel::ShowCounts() {
  nowDiff = static_cast<GameDiff_QX03>(shown.nowDiff);
  lineNum = shown.lineNum;
  gridNum = shown.gridNum();
  const rules::Customers& c = shown.customers;
  maxPlayerNum = c.maxPlayerNum;
  nowPlayerId = c.nowPlayerId;
  playerId = c.playerId;
  playerNum = c.playerNum;
  playerCmpNum = c.playerCmpNum;
  createPlayerNum = c.createPlayerNum;
  resultItemList.clear();
  for (int kind : shown.board.skewer) resultItemList.push_back(static_cast<GameItemType_QX03>(kind));
  // The game's draws reach the rest of the program as far as the player has seen them.
  platform::Random::SetState(shown.random);
}

// An ordinary game carries on from the program's current random state and has day 0; a daily one
// gets its generator from the day instead.
void QX03GamePanel::InitGameParm() { BeginGame(platform::Random::State(), 0); }

void QX03GamePanel::StartDaily(std::int32_t day) {
  nowDiff = static_cast<GameDiff_QX03>(rules::kDailyDifficulty);
  BeginGame(rules::DailyGenerator(day), day);
}

void QX03GamePanel::BeginGame(const rules::Generator& random, std::int32_t dailyDay) {
  StopGameAnimations();
  int diff = static_cast<int>(nowDiff);
  if (!rules::IsDifficulty(diff)) {
    platform::Log::Error("QX03GamePanel: unknown difficulty " + std::to_string(diff) + ", playing Easy");
    // Only the local value falls back to 1; nowDiff is written again when ShowCounts copies it
    // from the dealt game.
    diff = 1;
  }
  using services::QX03UseDataManager;
  record = rules::Record{diff,
                         QX03UseDataManager::GET_HISTORIC_SCORE(diff),
                         QX03UseDataManager::GetInt(QX03UseDataManager::HISTORIC_INDEX, 0),
                         random,
                         services::QX03LanguageManager::IsChinese(),
                         dailyDay,
                         {}};
  recordComplete = true;
  history.Clear();
  // The model is built from the record itself, so the two start out in agreement.
  model = rules::StartOf(record);
  if (QX03Manager* hub = Hub()) hub->SetBestBeforeGame(model.bestBefore);
  ShowModel(true);
  SlideHome();  // every deal settles into place
}

// Redraws the whole board from the model. What still runs is stopped first, so that no hold or
// waiting stage of the old view carries over. The counts are then copied, because the scores,
// grid, lanes and the mark on the served customer read them.
void QX03GamePanel::ShowModel(bool newGame) {
  StopGameAnimations();
  shown = model;
  ShowCounts();
  if (QX03Manager* hub = Hub()) hub->score = shown.score;
  ShowScores();
  PlaceEndMarker();
  // The line lies half a row under row gridNum: with 30 rows of 136 it is at 29.5 × 136 = 4012,
  // between rows 29 and 30.
  failLineTF->anchoredPosition = {failLineTF->anchoredPosition.x,
                                  QX03GameConfig::moveStep * (static_cast<float>(gridNum) - 0.5f)};
  for (auto& slot : playerItems) newGame ? slot->CLearAll() : slot->ClearAtRest();
  ShowDeal(shown.board);
  // Every move of a completed step has ended: a piece above the scroll line says how far.
  const float lockY = QX03GameConfig::moveStep * QX03GameConfig::lockLine;
  // Show has just set offsetY to 0, and no move will end here to fill it in. A piece on row 7
  // stands at 952 and gets 952 - 680 = 272; one at or under the scroll line gets 0.
  for (auto& item : itemList)
    if (item) item->offsetY = std::max(0.0f, item->gameObject()->localPosition().y - lockY);
  // The scroll can only lower the board: a target of -272 puts it at -120 - 272 = -392, while a
  // target of 50 is cut to 0 and leaves it at -120.
  GameCont->SetLocalPosition({171, kHomeY + std::min(0.0f, ScrollTarget()), 0});
  QX03Manager* hub = Hub();
  if (shown.tutorial.shown)
    hub->novicePanel->ShowAt(shown.tutorial.index, shown.tutorial.step);
  else
    hub->novicePanel->OnHide();
  ShowLanes();
  InitGrid();
  for (size_t i = 0; i < playerItems.size() && i < shown.customers.slots.size(); ++i) {
    const auto& customer = shown.customers.slots[i];
    if (!customer) continue;
    auto data = std::make_shared<QX03PlayerData>();
    data->Init(*customer);
    if (newGame)
      playerItems[i]->Show(data, customer->id == nowPlayerId, customer->calledNext);
    else
      playerItems[i]->ShowAtRest(data, customer->id == nowPlayerId, customer->calledNext);
  }
  hint->SetHintsLeft(shown.hintsLeft);
  // A game on a failed deal shows the notice again; its OK deals anew.
  if (rules::DealFailed(shown)) ShowFailureNotice();
}

void QX03GamePanel::PlaceEndMarker() {
  // Placed while gridNum is still 30: the marker stands at the same height for every difficulty.
  constexpr float kMarkerRows = 30;
  endTF->anchoredPosition = {-172, QX03GameConfig::moveStep * kMarkerRows - 580};
}

void QX03GamePanel::ShowLanes() {
  // With lineNum 3, buttons 0 to 2 show and the locks from 3 up do. The two tests are opposites,
  // so an index never shows both its button and its lock.
  for (size_t i = 0; i < btnList.size(); ++i)
    btnList[i]->gameObject()->SetActive(static_cast<std::int32_t>(i) < lineNum);
  for (size_t i = 0; i < lockList.size(); ++i)
    lockList[i]->gameObject()->SetActive(static_cast<std::int32_t>(i) >= lineNum);
}

void QX03GamePanel::InitGrid() {
  auto& world = platform::World::Get();
  // The loop walks its own copy of the child list, so destroying cells cannot disturb it.
  const auto children = gridCont->children();
  for (auto& child : children) world.Destroy(child.get());
  // The rows of the board and the three above it (the fail row and the flames), every lane.
  constexpr int kRowsAbove = 3;
  // With gridNum 30 and five lanes this makes (30 + 3) × 5 = 165 cells.
  const int cells = (gridNum + kRowsAbove) * board::kLanes;
  for (int i = 0; i < cells; ++i) {
    platform::SceneObject* cell = world.Instantiate(*gridClone->gameObject(), gridCont.get());
    cell->SetActive(true);
    cell->localScale = platform::Vec3::One();
    cell->SetLocalPosition({0, 0, 0});
    // The colour follows the place within each run of five: 0, 2 and 4 are even, 1 and 3 odd.
    // Testing i % 2 alone would swap the colours from one run to the next, since five is odd.
    if (auto* image = cell->GetComponent<platform::Image>()) image->color = (i % 5) % 2 == 0 ? kCellEven : kCellOdd;
  }
  if (auto* layout = gridCont->GetComponent<platform::GridLayout>()) layout->Arrange();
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
  // Emptied before the new pieces are added, so that itemList[i] is again the piece of lane i.
  // Lane 2, for example, is placed at x = 2 × 139 = 278.
  itemList.clear();
  for (size_t i = 0; i < deal.lanes.size(); ++i) CreateItem(deal.lanes[i], board::kLaneWidth * static_cast<float>(i));
}

void QX03GamePanel::SlideHome() {
  // A slide still running gives back its hold here, before SlideTo stores a new one in gcHold_.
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
  // The goal is kept outside the tween so that Hurry can put the board there before it ends the
  // slide.
  slideTargetY_ = y;
  platform::Vec3 to = GameCont->localPosition();
  to.y = y;
  // With reduced motion the board is where it goes a frame later; it still holds the board meanwhile.
  const float seconds = services::GameSettings::ReducedMotion() ? kShortestSeconds : kSlideSeconds;
  gcTweener = platform::tween::MoveLocal(GameCont.get(), to, seconds).OnComplete([this] { OnGCTweenerCmpEvent(); });
}

// Serves both as the slide's normal end and as its cancellation. It does not move the board, so a
// caller that wants it at its goal sets the position first, as Hurry does. An empty gcTweener
// means the hold has already gone back, and a second call does nothing.
void QX03GamePanel::OnGCTweenerCmpEvent() {
  if (!gcTweener) return;
  gcTweener->Kill();
  gcTweener.reset();
  if (QX03Manager* hub = Hub()) hub->Release(gcHold_);
}

void QX03GamePanel::Hurry() {
  QX03Manager* hub = Hub();
  const bool covered = hub->messageBox->gameObject()->activeSelf() || hub->resultPanel->gameObject()->activeSelf();
  if (!gameObject()->activeInHierarchy() || covered) return;
  // Each ending may start what follows it (a move's end the slide, a remark's end the next
  // deal): end those too, until the board is at rest. A turn has only a handful of steps.
  constexpr int kRounds = 16;
  // Stages still waiting keep the loop going even when no hold is out, and the bound ends it
  // should the board not come to rest.
  for (int round = 0; round < kRounds && (hub->moveItemNum > 0 || !pending_.empty()); ++round) {
    for (auto& item : itemList)
      if (item) item->FinishMove();
    if (gcTweener) {
      platform::Vec3 at = GameCont->localPosition();
      at.y = slideTargetY_;
      GameCont->SetLocalPosition(at);
      OnGCTweenerCmpEvent();
    }
    hub->FinishCmpEffects();
    for (auto& slot : playerItems) slot->FinishDialog();
    // A notice or result that opened during this round waits for the player, so nothing further is
    // hurried behind it.
    if (hub->messageBox->gameObject()->activeSelf() || hub->resultPanel->gameObject()->activeSelf()) break;
  }
}

void QX03GamePanel::StopGameAnimations() {
  // The waiting stages go first, so that nothing ended below finds one to move on to. Pieces in
  // flight are then put at their targets, while the slide stops where it is; both give their holds
  // back.
  pending_.clear();
  for (auto& item : itemList)
    if (item) item->FinishMoveAtOnce();
  OnGCTweenerCmpEvent();
  QX03Manager* hub = Hub();
  if (hub) hub->StopCmpEffects();
  for (auto& slot : playerItems) slot->StopDialog();
  // The failure notice or the restart question belongs to the game that is going away.
  if (hub) hub->messageBox->OnHide();
}

void QX03GamePanel::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("itemClone", itemClone);
  refs.Need("itemCont", itemCont);
  refs.Need("gridClone", gridClone);
  refs.Need("gridCont", gridCont);
  refs.Need("endTF", endTF);
  refs.Need("failLineTF", failLineTF);
  refs.Need("GameCont", GameCont);
  refs.Need("playerItems", playerItems);
  refs.Need("endImgs", endImgs);
  refs.Need("btnList", btnList);
  refs.Need("lockList", lockList);
  refs.Need("titleTxt01", titleTxt01);
  refs.Need("titleTxt02", titleTxt02);
  refs.Need("maxScoreTxt", maxScoreTxt);
  refs.Need("nowScoreTxt", nowScoreTxt);
  refs.Need("hint", hint);
}

}  // namespace game
