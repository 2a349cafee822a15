#pragma once
// The board: the view of one game. The game itself is `model` (rules::Game): every press goes to
// the rules (rules::Play), which decide the whole turn at once and hand it back in the stages a
// player watches. The board shows them one by one: the press at once, the remark once the skewer
// has reached the customer, her leaving once the remark has been read. `shown` is the game as the
// board shows it now; between turns it is the model. Set-up and the deal on screen
// (QX03GamePanel.cpp), presses and the stages of a turn (QX03GamePanelTurn.cpp), the customers
// at the counter (QX03GamePanelPlayers.cpp), the saved game (QX03GamePanelSave.cpp).
//
// Board units: lane i at x = 139 i, row r at y = 136 r, local to the piece container; the whole
// board sits in GameCont, which slides down as pieces climb.
//
// Animations hold the hub's count while they run; the board takes a press only while none runs,
// so a player sees each turn to its end before the next. Setting up, leaving or ending a game
// stops what still runs (StopGameAnimations) and drops the stages not yet shown.
#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "game/QX03Manager.h"
#include "game/screens/QX03UIBase.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "rules/Game.h"
#include "rules/Replay.h"
#include "rules/Undo.h"
#include "vocabulary/GameDiff_QX03.h"
#include "vocabulary/GameItemType_QX03.h"

namespace game {

class QX03GameItem;
class QX03GameHint;
class QX03PlayerItem;
class QX03PlayerData;
struct QX03SavedGame;

class QX03GamePanel : public screens::QX03UIBase {
 public:
  static constexpr std::int32_t kNoPlayer = rules::kNoCustomer;
  static constexpr float kHomeY = -120;

  // --- scene references
  platform::Ref<QX03GameItem> itemClone;
  platform::Ref<platform::SceneObject> itemCont;
  platform::Ref<platform::Image> gridClone;
  platform::Ref<platform::SceneObject> gridCont;
  platform::Ref<platform::SceneObject> endTF;
  // The line between the last row a piece may stand on and row gridNum, where the deal fails.
  platform::Ref<platform::SceneObject> failLineTF;
  platform::Ref<platform::SceneObject> GameCont;
  std::vector<platform::Ref<QX03PlayerItem>> playerItems;
  std::vector<platform::Ref<platform::Image>> endImgs;
  std::vector<platform::Ref<platform::Button>> btnList;
  std::vector<platform::Ref<platform::Image>> lockList;
  platform::Ref<platform::Label> titleTxt01;
  platform::Ref<platform::Label> titleTxt02;
  platform::Ref<platform::Label> maxScoreTxt;
  platform::Ref<platform::Label> nowScoreTxt;
  platform::Ref<QX03GameHint> hint;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  // --- the game
  rules::Game model;  // the truth: the game after every press so far
  rules::Game shown;  // the game as the board shows it now
  // Where this game began and every move of it, for its replay; incomplete for a game
  // continued from a saved game that kept none.
  rules::Record record;
  bool recordComplete = true;
  rules::History history;  // the presses that can still be taken back

  // The game on show, under the names the board's own parts and the driver read. Written only
  // by ShowCounts, from `shown`.
  std::vector<GameItemType_QX03> resultItemList;
  GameDiff_QX03 nowDiff = GameDiff_QX03::Diff01;
  std::int32_t playerId = 0;
  std::int32_t maxPlayerNum = kNoPlayer;
  std::int32_t lineNum = 2;
  std::int32_t gridNum = 30;
  std::int32_t nowPlayerId = 0;
  std::int32_t playerNum = 0;
  std::int32_t playerCmpNum = 0;
  std::int32_t createPlayerNum = 0;

  // --- the view
  std::int32_t endImgIndex = 0;
  std::int32_t endStep = 0;
  std::vector<platform::Ref<QX03GameItem>> itemList;
  std::optional<platform::Tween> gcTweener;

  std::shared_ptr<platform::Component> Clone() const override;

  // --- set-up
  // A new game of nowDiff: the rules deal it, the board shows it.
  void InitGameParm();
  // Today's deal of `day` (YYYYMMDD): its difficulty, dealt from its date.
  void StartDaily(std::int32_t day);
  void OnStartGame(GameDiff_QX03 value);
  void InitLanguage() override;
  void InitGrid();
  // The model as it stands, shown at once and at rest (a game continued, taken back, or changed
  // by a tool or test): pieces, scroll, customers, counts, hints and the tutorial. A new game
  // lets the last game's customers go and the first one arrive, as a new game should look.
  void ShowModel(bool newGame = false);
  // A customer arrives at the first free place; with isNow she is the one served.
  void CreatePlayer(bool isNow);

  // --- presses
  void OnNextBtnEvent();
  void OnStepBtnEvent(int value);
  void OnHomeBtnEvent();
  void OnRefreshBtnEvent();
  // The player has read the failed-deal notice: the rules deal anew.
  void OnRefreshItem();
  void OnMoveGrid();
  void OnGCTweenerCmpEvent();
  void OnUpDate() override;
  // Spends a hint on the shortest plan from the model; none when there is nothing to show (the
  // hint is then kept) or no hint is left.
  std::optional<rules::Plan> UseHint();
  // One more hint, for a video watched.
  void AddHint();
  // Takes back the last press, when the board is at rest and it can be taken back.
  bool CanUndo() const;
  void Undo();
  // One more undo, for a video watched.
  void AddUndo();
  // Files the record of the game now ending (game over, left, restarted) among the replays.
  void FileRecord();

  // --- customers on show
  void ShowPlayer(const std::shared_ptr<QX03PlayerData>& value);
  QX03PlayerItem* GetNowPlayerItem();
  bool IsNoPlayer() const;

  // A player who knows the game need not wait: every running animation of the turn ends at once
  // and the stages still to come are shown, to the game as the model has it. Nothing when a
  // panel covers the board or nothing runs.
  void Hurry();

  // Stops every animation of the game, drops the stages not yet shown and gives back every hold
  // (see the file comment).
  void StopGameAnimations();

  // --- the saved game (QX03GamePanelSave.cpp)
  // The model encoded; call it only while no animation runs.
  QX03SavedGame Snapshot() const;
  // Opens the board on a saved game (already checked by rules::Invalid), at rest.
  void Resume(const rules::Game& saved, const std::optional<rules::Record>& savedRecord);

 private:
  void BeginGame(const rules::Generator& random, std::int32_t dailyDay);
  void Play(rules::Press press);
  void Begin(rules::Turn turn);
  // Shows the next stage of the turn, if there is one; the cue says what it waits for.
  void ShowNextStage();
  void ShowNextStageAfter(rules::Stage::Cue cue);
  void ShowEvent(const rules::Event& event, const rules::Stage& stage);
  void ShowStep(const rules::Stage& stage);
  void ShowSkewer(const rules::Event& event);
  void ShowRemark(const rules::Event& event);
  void ShowLeaving(int slot);
  void ShowArrival(int slot);
  void OnCmpEffectEnd();
  void ShowCounts();
  void ShowScores();
  void MarkServed();
  void RemoveItems();
  QX03GameItem* CreateItem(const rules::Lane& lane, float x);
  void ShowDeal(const rules::Board& deal);
  void SlideHome();
  // Where the board slides to so the highest piece is back at the scroll line; 0 or above means
  // it stays where it is.
  float ScrollTarget() const;
  void ShowFailureNotice();
  void ShowLanes();
  void PlaceEndMarker();
  void SlideTo(float y);
  void OnRestartConfirmed();
  static bool ChanceOfAd();
  std::deque<rules::Stage> pending_;
  QX03Manager::Hold gcHold_;
  float slideTargetY_ = kHomeY;
};

}  // namespace game
