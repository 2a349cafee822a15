/*
 * Fills the statistics page for one difficulty at a time. Opening the page, a change of language
 * and the previous and next buttons end in ShowDiff, which fetches that difficulty's figures
 * afresh and writes them into the rows. Captions and values are two parallel lists, so what a row
 * means rests on its index alone.
 */
#include "game/screens/StatsPanel.h"

#include <string>

#include "game/GameSprites.h"
#include "game/QX03Manager.h"
#include "game/screens/QX03ChooseDiffItem.h"
#include "game/screens/QX03ChooseDiffPanel.h"
#include "platform/Log.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03SoundManager.h"
#include "services/Statistics.h"

namespace screens {

namespace {
std::string Text(const std::string& key) { return services::QX03LanguageManager::Instance()->GetString(key); }
}  // namespace

const std::vector<const char*>& StatsPanel::Captions() {
  static const std::vector<const char*> captions = {"已玩局数", "完成局数", "串成烤串", "接待顾客",
                                                    "愤怒离开", "最高分",   "平均得分", "最长连续成功"};
  return captions;
}

void StatsPanel::ShowDiff() {
  diffTxt->text = Text(QX03ChooseDiffItem::TitleKey(diff));
  if (auto sprite = game::GameSprites::UI(QX03ChooseDiffItem::BadgeSprite(diff))) diffBadge->sprite = sprite;
  const services::DiffStatistics s = services::Statistics::Of(static_cast<int>(diff));
  // A figure that needs a game to mean anything reads as a dash until there is one.
  const std::string none = "—";
  // Must stay in the order of Captions(): index 5 is the best score in both lists, so a figure
  // added or moved here has to move there as well.
  const std::vector<std::string> values = {
      std::to_string(s.played),
      std::to_string(s.finished),
      std::to_string(s.skewers),
      std::to_string(s.served),
      std::to_string(s.lost),
      s.bestScore > 0 ? std::to_string(s.bestScore) : none,
      s.endedGames > 0 ? std::to_string(s.averageScore) : none,
      std::to_string(s.longestRun),
  };
  // Stops at the shorter of the two, so a layout with too few or too many rows stays within
  // bounds.
  for (size_t i = 0; i < rows.size() && i < values.size(); ++i) rows[i].value->text = values[i];
}

void StatsPanel::OnShow() {
  QX03UIBase::OnShow();
  ShowDiff();
}

void StatsPanel::InitLanguage() {
  titleTxt->text = Text("统计");
  const auto& captions = Captions();
  for (size_t i = 0; i < rows.size() && i < captions.size(); ++i) rows[i].caption->text = Text(captions[i]);
  // The difficulty's name is translated too, so it has to be written again along with the
  // captions.
  ShowDiff();
}

void StatsPanel::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("titleTxt", titleTxt);
  refs.Need("diffTxt", diffTxt);
  refs.Need("diffBadge", diffBadge);
  // A wrong number of rows is handed on as an empty reference, so it goes through the same check
  // as an unset one.
  if (rows.size() != Captions().size()) refs.Need("rows (one per figure)", platform::Ref<platform::Label>());
  for (const Row& row : rows) {
    refs.Need("rows.caption", row.caption);
    refs.Need("rows.value", row.value);
  }
}

void StatsPanel::Step(int by) {
  services::PlayButtonClick();
  const int count = game::kDiffCount;
  // Difficulties count from 1, so the step is taken from 0 and shifted back. Adding count keeps
  // the remainder from going negative: with a count of 4, one back from 1 is (0 - 1 + 4) % 4 + 1 =
  // 4.
  diff = static_cast<game::GameDiff_QX03>((static_cast<int>(diff) - 1 + by + count) % count + 1);
  ShowDiff();
}

void StatsPanel::OnPrevBtnEvent() { Step(-1); }
void StatsPanel::OnNextBtnEvent() { Step(1); }

void StatsPanel::OnCloseBtnEvent() {
  services::PlayButtonClick();
  OnHide();
  if (game::QX03Manager* hub = game::Hub())
    hub->chooseDiffPanel->OnShow();
  else
    platform::Log::Error("StatsPanel: no game manager to go back to the difficulty selection with");
}

}  // namespace screens
