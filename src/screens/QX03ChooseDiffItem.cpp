/*
 * Fills one difficulty entry with its title, score and lock cover, and handles its click. An open
 * entry starts its game through the game manager, while a locked one shows a notice in the
 * manager's message box.
 */
#include "screens/QX03ChooseDiffItem.h"

#include "game/QX03Manager.h"
#include "platform/Log.h"
#include "screens/QX03MessageBox.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03SoundManager.h"

namespace screens {

using game::GameDiff_QX03;

// The Chinese text is itself the key handed to the language manager; a value without a case gets
// the easy title.
std::string QX03ChooseDiffItem::TitleKey(GameDiff_QX03 diff) {
  switch (diff) {
    case GameDiff_QX03::Diff02: return "普通模式";
    case GameDiff_QX03::Diff03: return "进阶模式";
    case GameDiff_QX03::Diff04: return "困难模式";
    case GameDiff_QX03::Diff05: return "普通模式(无尽)";
    case GameDiff_QX03::Diff06: return "进阶模式(无尽)";
    case GameDiff_QX03::Diff07: return "困难模式(无尽)";
    default: return "简单模式";
  }
}

void QX03ChooseDiffItem::InitLanguage() {
  const auto* texts = services::QX03LanguageManager::Instance();
  if (title01) title01->text = texts->GetString(TitleKey(diff));
  if (title02) title02->text = texts->GetString("得分", ":");
}

void QX03ChooseDiffItem::SetOpenState(bool value) {
  // The cover is optional, but the open state is recorded either way, since clicks go by `isOpen`.
  if (LockBg) LockBg->SetActive(!value);
  isOpen = value;
}

void QX03ChooseDiffItem::SetScore(int score) {
  // Zero or less leaves the label blank.
  if (scoreTxt) scoreTxt->text = score <= 0 ? std::string() : std::to_string(score);
}

void QX03ChooseDiffItem::OnClickEvent() {
  services::PlayButtonClick();
  game::QX03Manager* hub = game::QX03Manager::Instance();
  if (!hub) {
    platform::Log::Error("QX03ChooseDiffItem: no game manager in the scene");
    return;
  }
  if (isOpen) {
    hub->OnStartGame(diff);
    return;
  }
  // Needed only for a locked entry, so an open one starts without a message box.
  if (!hub->messageBox) {
    platform::Log::Error("QX03ChooseDiffItem: no message box for the locked notice");
    return;
  }
  hub->messageBox->Show(
      services::QX03LanguageManager::Instance()->GetString("在上一难度关卡至少串成一串才能解锁本难度关卡", "!"), nullptr);
}

}  // namespace screens
