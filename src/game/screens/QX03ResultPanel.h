#pragma once
// Shown over the board when a game ends: the points of that game, "New best!" when they beat the
// best score stored before it, the difficulties its end unlocked, the title in the device's
// language, and three ways on (the same difficulty again, the difficulty selection, the start
// screen). Each way may be followed by an ad, drawn at random after the new screen is up. After
// today's deal it also offers "Share" and tells the run of days in a row.
#include "game/screens/QX03UIBase.h"
#include "platform/ui/Graphic.h"

namespace screens {

class QX03ResultPanel : public Panel<QX03ResultPanel> {
 public:
  platform::Ref<platform::Label> scoreTxt;
  platform::Ref<platform::Image> titleCh;
  platform::Ref<platform::Image> titleEn;
  platform::Ref<platform::Label> newBestTxt;
  platform::Ref<platform::Label> unlockTxt;
  // Today's deal: the share button, and the run of days with what sharing did.
  platform::Ref<platform::SceneObject> shareObj;
  platform::Ref<platform::Label> dailyTxt;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  // A draw in 0 … 99 above these asks for an ad.
  static constexpr int kRefreshAdAbove = 40;
  static constexpr int kNextAdAbove = 30;
  static constexpr int kCloseAdAbove = 40;

  // Activates the panel and shows "+ " and the game manager's score.
  void OnShow() override;
  void OnRefreshBtnEvent();
  void OnNextBtnEvent();
  void OnCloseBtnEvent();
  // Shares the finished deal's result: the share sheet where there is one, else the clipboard.
  void OnShareBtnEvent();

 private:
  void ShowAchievements();
  void ShowDaily(const std::string& note);
  // Asks for an ad, without callback and not forced, when a fresh draw is above `above`.
  static void MaybeShowAd(int above);
};

}  // namespace screens
