#pragma once
// The hub of the game scene: panel references and screen routing, the running score, the
// completion effect, sprite paths, and the moving-piece count, the board's one input gate.
// Every animation that must end before the player may act again takes a hold with AddNum()
// and releases it with RemoveNum(); the board takes a press only while isClick() holds.
//
// Holds are handed out as Hold tokens: a token releases at most once, and a token taken before
// the count was reset for a new game releases nothing. So an animation left over from an earlier
// deal or game can never release a hold that belongs to the game now running.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "rules/Game.h"
#include "vocabulary/GameDiff_QX03.h"
#include "vocabulary/GameItemType_QX03.h"

namespace screens {
class QX03MessageBox;
class QX03StartPanel;
class QX03ChooseDiffPanel;
class QX03ResultPanel;
class QX03HelpPanel;
class QX03NovicePanel;
}  // namespace screens

namespace game {

class QX03GamePanel;
class QX003CmpEffect;

class QX03Manager : public platform::Component {
 public:
  static QX03Manager* Instance() { return instance_.get(); }

  // --- scene references
  platform::Ref<screens::QX03MessageBox> messageBox;
  platform::Ref<screens::QX03StartPanel> startPanel;
  platform::Ref<screens::QX03ChooseDiffPanel> chooseDiffPanel;
  platform::Ref<QX03GamePanel> gamePanel;
  platform::Ref<screens::QX03ResultPanel> resultPanel;
  platform::Ref<screens::QX03HelpPanel> helpPanel;
  platform::Ref<screens::QX03NovicePanel> novicePanel;
  platform::Ref<platform::SceneObject> effectCont;
  platform::Ref<QX003CmpEffect> cmpEffectClone;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  // --- state
  std::int32_t score = 0;
  GameDiff_QX03 nowDiff = GameDiff_QX03::Diff01;
  // The difficulties the end of the last game opened (for the result panel).
  std::vector<GameDiff_QX03> unlockedByGame;
  std::int32_t moveItemNum = 0;

  // --- input gate
  // True when no hold is outstanding; otherwise logs "Holds outstanding: " and the count.
  bool isClick() const;
  void AddNum() { ++moveItemNum; }
  void RemoveNum() { --moveItemNum; }

  struct Hold {
    std::uint64_t game = 0;
    bool active = false;
    explicit operator bool() const { return active; }
  };
  Hold TakeHold();
  // Releases the hold once; a token of an earlier game, or one already released, does nothing.
  void Release(Hold& hold);
  // The count back to 0 for a new game; every token taken before is void from now on.
  void ResetCount();

  // --- routing
  void OnChooseDifficulty();
  void OnStartGame(GameDiff_QX03 type);
  // Today's deal, from the difficulty selection.
  void OnStartDaily();
  void OnReStartGame() { OnStartGame(nowDiff); }
  void OnBackHomePage();
  void OnBackChoosePanel();
  void OnShowHelpPanel();
  void OnGameOver(bool isOpen);
  // --- the saved game (QX03ManagerSave.cpp)
  // Opens the board on the saved game exactly as after its last completed step.
  void OnContinueGame();
  // Shows a replayed game where it ended: the board at rest and, for a finished game, the
  // result panel. It is no game in progress: nothing is saved, stored or unlocked.
  void ShowReplayed(const rules::Game& end);
  // A saved game that can be played (one that cannot is moved aside).
  bool HasSavedGame() const;
  // Writes the game in progress when something changed and no animation runs.
  void FlushSave();
  // Something of the game in progress changed that the next save must hold.
  void MarkChanged() { changed_ = true; }
  void OnNextStepEvent();
  void OnMoveGrid();

  // --- score and effect
  void AddScore(std::int32_t value);
  // True when this game's score beat the best score stored before the game.
  bool BeatBest() const { return score > 0 && score > bestBefore_; }
  // The best score stored when the game began: read as a game is set up, kept by a saved game.
  std::int32_t bestBeforeGame() const { return bestBefore_; }
  void SetBestBeforeGame(std::int32_t value) { bestBefore_ = value; }
  void CreateCmpEffect(platform::Vec3 endPos, std::function<void()> action);
  // Releases the hold of the completion effect that has reached its customer.
  void ReleaseCmpEffectHold() { Release(cmpEffectHold_); }
  // Destroys every completion effect under way (its callback never runs) and releases its hold.
  void StopCmpEffects();
  // Ends every completion effect under way at once, as if it had reached its customer.
  void FinishCmpEffects();

  // --- sprites
  static std::string TypeSpritePath(GameItemType_QX03 itemType);
  static std::string ResultSpritePath(GameItemType_QX03 itemType);
  platform::SpritePtr GetTypeSprite(GameItemType_QX03 itemType) const;
  platform::SpritePtr GetResultSprite(GameItemType_QX03 itemType) const;
  platform::SpritePtr GetSpriteOfPath(const std::string& path) const;

  // --- ads: leaving or restarting a game asks for one, without callback and not forced. The
  // scene wires the request to the ad registry; without it nothing is asked.
  static void RequestAd();
  static void SetAdRequest(std::function<void()> request) { adRequest_ = std::move(request); }

  void onCreate() override;
  void onStart() override;
  void onUpdate() override { FlushSave(); }
  void onPause(bool paused) override {
    if (paused) FlushSave();
  }
  void onDestroy() override;
  std::shared_ptr<platform::Component> Clone() const override;

 private:
  void LeaveBoard();
  // The board shows for a new game of `type`, every screen above it closed.
  void RouteToNewGame(GameDiff_QX03 type);
  // The board shows for a game that already stands (continued, replayed).
  void RouteToShownGame(const rules::Game& game);
  // The game on the board is over or left: it is no longer saved.
  void EndSavedGame();
  std::uint64_t game_ = 1;
  bool inGame_ = false;
  bool changed_ = false;
  Hold cmpEffectHold_;
  std::int32_t bestBefore_ = 0;
  static inline platform::Ref<QX03Manager> instance_;
  static inline std::function<void()> adRequest_;
};

// The scene's hub, or none outside the game scene.
inline QX03Manager* Hub() { return QX03Manager::Instance(); }

}  // namespace game
