/*
 * Carries a game from its start to its end and switches the screens around it. Both kinds of new
 * game pass through RouteToNewGame, which resets the score and the holds before the board panel
 * deals; both ways back to a menu pass through LeaveBoard, which files the record before the saved
 * game is dropped. Animations take numbered holds, and while one is outstanding the board refuses
 * presses and saving waits. Points raise the stored best as they are made, and the completion
 * effect keeps a hold of its own until it arrives or is stopped.
 */
#include "game/QX03Manager.h"

#include <algorithm>
#include <string>

#include "game/DailyDeal.h"
#include "game/GameSprites.h"
#include "game/QX003CmpEffect.h"
#include "game/QX03GamePanel.h"
#include "game/screens/QX03ChooseDiffPanel.h"
#include "game/screens/QX03HelpPanel.h"
#include "game/screens/QX03MessageBox.h"
#include "game/screens/QX03NovicePanel.h"
#include "game/screens/QX03ResultPanel.h"
#include "game/screens/QX03StartPanel.h"
#include "platform/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "rules/Daily.h"
#include "rules/Difficulty.h"
#include "rules/Game.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03SoundManager.h"
#include "services/QX03UseDataManager.h"
#include "services/Statistics.h"

namespace game {

namespace {
constexpr const char* kSaveProblemNotice = "进度无法保存";
constexpr const char* kOtherCopyNotice = "另一个游戏正在使用存档";
}  // namespace

void QX03Manager::onCreate() { instance_ = platform::Ref<QX03Manager>(this); }

void QX03Manager::onStart() {
  // A tap or key that reaches no button while the board animates a turn shows it to its end.
  platform::EventSystem::Get().OnUnclaimedInput([] {
    // The hub is looked up when the input arrives instead of being captured, so after a scene
    // reload the handler reaches the current hub or does nothing.
    if (QX03Manager* hub = Hub()) hub->gamePanel->Hurry();
  });
  // The player learns once per run when progress cannot be kept (unreadable file, folder that
  // cannot be written, full disk, another copy of the game using the folder): the game goes on
  // either way.
  platform::PlayerPrefs::OnSaveProblem([] {
    const char* notice = platform::WritesRefused() ? kOtherCopyNotice : kSaveProblemNotice;
    if (QX03Manager* hub = Hub())
      hub->messageBox->Show(services::QX03LanguageManager::Instance()->GetString(notice), nullptr);
    else
      platform::Log::Error("QX03Manager: no game manager to say that progress cannot be saved");
  });
}

void QX03Manager::onDestroy() {
  // A newer hub (the scene loaded again) keeps the notice it set up.
  if (const QX03Manager* current = Instance(); !current || current == this) {
    platform::PlayerPrefs::OnSaveProblem(nullptr);
    platform::EventSystem::Get().OnUnclaimedInput(nullptr);
  }
  FlushSave();
}

std::shared_ptr<platform::Component> QX03Manager::Clone() const { return std::make_shared<QX03Manager>(*this); }

bool QX03Manager::isClick() const {
  if (moveItemNum == 0) return true;
  platform::Log::Info("Holds outstanding: " + std::to_string(moveItemNum));
  return false;
}

QX03Manager::Hold QX03Manager::TakeHold() {
  AddNum();
  // A hold means that something on the board is moving, so the game will need saving; the save
  // itself waits until the count is back at 0.
  changed_ = true;
  return Hold{game_, true};
}

void QX03Manager::Release(Hold& hold) {
  // A token of game 3 released after the reset to game 4 leaves the count alone. The token is
  // emptied either way, so releasing it again has no effect.
  if (hold.active && hold.game == game_) RemoveNum();
  hold = Hold{};
}

void QX03Manager::ResetCount() {
  moveItemNum = 0;
  // Without the new number, old tokens would still count down after the reset and take the count
  // below 0, and isClick, which wants exactly 0, would refuse every press.
  ++game_;
}

void QX03Manager::OnChooseDifficulty() {
  startPanel->OnHide();
  chooseDiffPanel->OnShow();
}

void QX03Manager::OnStartGame(GameDiff_QX03 type) {
  RouteToNewGame(type);
  gamePanel->InitGameParm();
  inGame_ = true;
  // Marks the fresh deal for saving, so it is written once the board is at rest, even before the
  // first press.
  changed_ = true;
}

void QX03Manager::OnStartDaily() {
  RouteToNewGame(static_cast<GameDiff_QX03>(rules::kDailyDifficulty));
  gamePanel->StartDaily(DailyDeal::Today());
  inGame_ = true;
  changed_ = true;
}

void QX03Manager::RouteToNewGame(GameDiff_QX03 type) {
  // Must come before the next two lines, because it reports the score and difficulty of the game
  // being left.
  services::Statistics::GameLeft(static_cast<int>(nowDiff), score);  // a restart ends the game before
  score = 0;
  nowDiff = type;
  services::Statistics::GameStarted(static_cast<int>(type));
  ResetCount();
  chooseDiffPanel->OnHide();
  gamePanel->OnShow();
  // The tutorial belongs to Easy games only; the Easy set-up shows it again.
  novicePanel->OnHide();
  // The panel has its own copy of the difficulty, which it uses in its statistics. It is set
  // before the caller goes on to deal.
  gamePanel->nowDiff = type;
}

void QX03Manager::LeaveBoard() {
  services::Statistics::GameLeft(static_cast<int>(nowDiff), score);
  // Asked before EndSavedGame, which clears inGame_; in the other order no record would ever be
  // filed here.
  if (inGame_) gamePanel->FileRecord();
  EndSavedGame();
  gamePanel->StopGameAnimations();
  novicePanel->OnHide();
  gamePanel->OnHide();
}

void QX03Manager::OnBackHomePage() {
  LeaveBoard();
  startPanel->OnShow();
}

void QX03Manager::OnBackChoosePanel() {
  LeaveBoard();
  chooseDiffPanel->OnShow();
}

void QX03Manager::OnShowHelpPanel() { helpPanel->OnShow(); }

void QX03Manager::OnGameOver(bool isOpen) {
  services::Statistics::GameFinished(static_cast<int>(nowDiff), score);
  EndSavedGame();
  // Emptied even when this game opens nothing, or the result panel would still find the
  // difficulties of an earlier game.
  unlockedByGame.clear();
  if (isOpen) {
    using services::QX03UseDataManager;
    const int stored = QX03UseDataManager::GetInt(QX03UseDataManager::HISTORIC_INDEX, 0);
    // The rules work out the new index from the stored one. Both results are in place before the
    // result panel is shown.
    const rules::Unlock unlock = rules::UnlockAfter(static_cast<int>(nowDiff), true, stored);
    QX03UseDataManager::SetData(QX03UseDataManager::HISTORIC_INDEX, unlock.index);
    for (int diff : unlock.difficulties) unlockedByGame.push_back(static_cast<GameDiff_QX03>(diff));
  }
  resultPanel->OnShow();
}

void QX03Manager::OnNextStepEvent() { novicePanel->OnNextStep(); }

void QX03Manager::OnMoveGrid() { gamePanel->OnMoveGrid(); }

void QX03Manager::AddScore(std::int32_t value) {
  const int diff = static_cast<int>(nowDiff);
  score = rules::AddPoints(score, value);
  // The stored best rises during the game, and only when it is really beaten: with 500 stored, a
  // score of 500 writes nothing and 510 is stored at once. A comparison with the best from before
  // the game therefore needs bestBefore_.
  if (services::QX03UseDataManager::GET_HISTORIC_SCORE(diff) < score)
    services::QX03UseDataManager::SET_HISTORIC_SCORE(diff, score);
}

void QX03Manager::CreateCmpEffect(platform::Vec3 endPos, std::function<void()> action) {
  // If a token that is still active were overwritten, its hold could never be released and the
  // count would stay one too high.
  Release(cmpEffectHold_);  // one effect at a time: its hold keeps every step that could make another away
  cmpEffectHold_ = TakeHold();
  platform::SceneObject* copy = platform::World::Get().Instantiate(*cmpEffectClone->gameObject(), effectCont.get());
  copy->SetActive(true);
  copy->localScale = platform::Vec3::One();
  copy->SetLocalPosition({0, 0, 0});
  // Started last, when the copy is active and stands at the container's origin in normal size. The
  // action is what releases the hold in the normal course.
  copy->GetComponent<QX003CmpEffect>()->OnRePlay(endPos, std::move(action));
  if (auto* sound = services::QX03SoundManager::Instance()) sound->CmpEffVoice();
}

void QX03Manager::StopCmpEffects() {
  // The loop runs over a copy of the child list, as destroying a child may change the container's
  // own.
  const auto children = effectCont->children();
  for (auto& child : children)
    if (child->GetComponent<QX003CmpEffect>()) platform::World::Get().Destroy(child.get());
  // The callback that would release the hold goes with the effect, so it is released here;
  // otherwise the board would stay closed.
  Release(cmpEffectHold_);
}

void QX03Manager::FinishCmpEffects() {
  const auto children = effectCont->children();
  for (auto& child : children) {
    auto* effect = child->GetComponent<QX003CmpEffect>();
    if (!effect) continue;
    // The callback is moved out before its owner is destroyed, and runs last because it may show a
    // stage that starts another effect. Such a new effect is not in the copied list, so this loop
    // leaves it alone.
    std::function<void()> reached = std::move(effect->callBack);
    platform::World::Get().Destroy(child.get());
    if (reached) reached();
  }
}

std::string QX03Manager::TypeSpritePath(GameItemType_QX03 itemType) {
  // The 0 is fixed text, not padding: type 3 gives ItemIcon03, while a type 12 would give
  // ItemIcon012.
  return "Image/ItemIcons/ItemIcon0" + std::to_string(static_cast<int>(itemType));
}

std::string QX03Manager::ResultSpritePath(GameItemType_QX03 itemType) {
  return "Image/ItemRIcons/ItemRIcon0" + std::to_string(static_cast<int>(itemType));
}

platform::SpritePtr QX03Manager::GetTypeSprite(GameItemType_QX03 itemType) const {
  return GameSprites::GetSprite(TypeSpritePath(itemType));
}

platform::SpritePtr QX03Manager::GetResultSprite(GameItemType_QX03 itemType) const {
  return GameSprites::GetSprite(ResultSpritePath(itemType));
}

platform::SpritePtr QX03Manager::GetSpriteOfPath(const std::string& path) const { return GameSprites::GetSprite(path); }

void QX03Manager::RequestAd() {
  if (adRequest_) adRequest_();
}

void QX03Manager::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("messageBox", messageBox);
  refs.Need("startPanel", startPanel);
  refs.Need("chooseDiffPanel", chooseDiffPanel);
  refs.Need("gamePanel", gamePanel);
  refs.Need("resultPanel", resultPanel);
  refs.Need("helpPanel", helpPanel);
  refs.Need("novicePanel", novicePanel);
  refs.Need("effectCont", effectCont);
  refs.Need("cmpEffectClone", cmpEffectClone);
}

}  // namespace game
