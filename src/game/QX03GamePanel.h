#pragma once
// The board: one game at a time. Set-up and deals (QX03GamePanel.cpp), the turn cycle with the
// line check, scoring and scrolling (QX03GamePanelTurn.cpp), and the customer flow
// (QX03GamePanelPlayers.cpp).
//
// Board units: lane i at x = 139 i, row r at y = 136 r, local to the piece container; the whole
// board sits in GameCont, which slides down as pieces climb.
//
// Animations hold the hub's count while they run. Whenever a game is set up, left or over, the
// board stops what is still running from before (StopGameAnimations): piece moves end at their
// targets, the slide stops, a completion effect under way is dropped and remarks stop, each
// giving back its hold. So a new game starts at 0 and nothing from an earlier game acts later.
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/QX03Manager.h"
#include "game/screens/QX03UIBase.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "rules/Board.h"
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
  static constexpr std::int32_t kNoPlayer = INT32_MAX;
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

  // --- the running game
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
  std::int32_t endImgIndex = 0;
  std::int32_t endStep = 0;
  std::vector<platform::Ref<QX03GameItem>> itemList;
  std::optional<platform::Tween> gcTweener;

  std::shared_ptr<platform::Component> Clone() const override;

  // --- set-up and deals
  void InitGameParm();
  void OnStartGame(GameDiff_QX03 value);
  void InitLanguage() override;
  void InitItem();
  void InitEaseItem();
  void InitEaseItem02();
  void OnRefreshItem();
  void InitGrid();
  void InitPlayerData();
  void AddResult();
  static GameItemType_QX03 GetItemType(GameItemType_QX03 value);
  // The board as the rules see it: the pieces' lanes in lane order, the rows, the skewer list.
  rules::Board RulesBoard() const;
  // Patience of the customer being served, rules::kNoLimit when nobody is.
  int ServedPatience() const;

  // --- turn cycle
  void OnNextBtnEvent();
  void OnStepBtnEvent(int value);
  void OnHomeBtnEvent();
  void OnRefreshBtnEvent();
  void OnMoveGrid();
  void OnGCTweenerCmpEvent();
  void OnCmpEffectEnd();
  void OnUpDate() override;

  // --- customers
  void CreatePlayer(bool isNow);
  void ShowPlayer(const std::shared_ptr<QX03PlayerData>& value);
  bool TryRefreshPlayer(const QX03PlayerData& value);
  QX03PlayerItem* GetNowPlayerItem();
  bool IsNoPlayer() const;
  void PlayerLeave();
  void PlayerLeaveEvent() { PlayerLeave(); }
  void PlayerHappyLeave(const QX03PlayerData& value);
  void OnNextPlayerEvent();
  void OnNpcDialogCallBack();
  bool CheckGameResult();
  bool OnRefreshPlayState();

  // Stops every animation of the game and gives back its holds (see the file comment).
  void StopGameAnimations();

  // --- the saved game (QX03GamePanelSave.cpp)
  // The game on the board as it stands; call it only while no animation runs.
  QX03SavedGame Snapshot() const;
  // Opens the board on a saved game, at rest (the hub has routed to the board and reset its
  // count); the saved game has been checked with SavedGameFile::IsPlayable.
  void Resume(const QX03SavedGame& saved);

 private:
  void UpdateAllItemEvent();
  bool OnCheckEvent();
  void AddScore();
  void OnRestartConfirmed();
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
  void ShowScores();
  static bool ChanceOfAd();
  QX03Manager::Hold gcHold_;
};

}  // namespace game
