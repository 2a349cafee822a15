/*
 * Holds one entry's difficulty and lock flag and acts on them when pressed. The selection panel
 * supplies the score and the lock through SetScore and SetOpenState, while the entry sets its own
 * texts. A press goes to the hub, which starts the game or lends its message box.
 */
#include "game/screens/QX03ChooseDiffItem.h"

#include "game/QX03Manager.h"
#include "game/screens/QX03MessageBox.h"
#include "platform/Log.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03SoundManager.h"

namespace screens {

using game::GameDiff_QX03;

std::string QX03ChooseDiffItem::TitleKey(GameDiff_QX03 diff) {
  // Out-of-range values read as Easy, the entry's starting difficulty.
  const std::string key = game::DiffTitleKey(diff);
  return key.empty() ? game::DiffTitleKey(GameDiff_QX03::Diff01) : key;
}

const char* QX03ChooseDiffItem::BadgeSprite(GameDiff_QX03 diff) {
  switch (diff) {
    case GameDiff_QX03::Diff01: return "DiffBadge1";
    case GameDiff_QX03::Diff02: return "DiffBadge2";
    case GameDiff_QX03::Diff03: return "DiffBadge3";
    case GameDiff_QX03::Diff04: return "DiffBadge4";
    // Every value but Diff01 to Diff04 ends here, one outside the enum included.
    default: return "DiffBadgeEndless";
  }
}

// RelayLanguage calls this again after a change of language, so it must stay repeatable: it only
// overwrites the two texts.
void QX03ChooseDiffItem::InitLanguage() {
  const auto* texts = services::QX03LanguageManager::Instance();
  title01->text = texts->GetString(TitleKey(diff));
  title02->text = texts->GetString("得分", ":");
}

void QX03ChooseDiffItem::SetOpenState(bool value) {
  // The overlay and the flag change together, because OnClickEvent looks at the flag alone.
  LockBg->SetActive(!value);
  isOpen = value;
}

// Zero and negative scores leave the label blank.
void QX03ChooseDiffItem::SetScore(int score) { scoreTxt->text = score <= 0 ? std::string() : std::to_string(score); }

void QX03ChooseDiffItem::OnClickEvent() {
  services::PlayButtonClick();
  game::QX03Manager* hub = game::Hub();
  if (!hub) {
    platform::Log::Error("QX03ChooseDiffItem: no game manager in the scene");
    return;
  }
  if (isOpen) {
    hub->OnStartGame(diff);
    return;
  }
  // The message says that at least one skewer in the previous difficulty is needed to unlock this
  // one.
  hub->messageBox->Show(
      services::QX03LanguageManager::Instance()->GetString("在上一难度关卡至少串成一串才能解锁本难度关卡", "!"),
      nullptr);
}

void QX03ChooseDiffItem::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("clickBtn", clickBtn);
  refs.Need("LockBg", LockBg);
  refs.Need("title01", title01);
  refs.Need("title02", title02);
  refs.Need("scoreTxt", scoreTxt);
}

}  // namespace screens
