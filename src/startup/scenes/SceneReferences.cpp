#include "startup/scenes/SceneReferences.h"

#include <string>

#include "game/BelowWindowMarkers.h"
#include "game/HeldInputDimmer.h"
#include "game/QX003CmpEffect.h"
#include "game/QX03GameHint.h"
#include "game/QX03GameItem.h"
#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "game/QX03PlayerItem.h"
#include "game/ScorePopup.h"
#include "game/screens/InvitingPulse.h"
#include "game/screens/QX03ChooseDiffItem.h"
#include "game/screens/QX03ChooseDiffPanel.h"
#include "game/screens/QX03HelpPanel.h"
#include "game/screens/QX03MessageBox.h"
#include "game/screens/QX03NovicePanel.h"
#include "game/screens/QX03ResultPanel.h"
#include "game/screens/QX03StartPanel.h"
#include "platform/Log.h"
#include "services/QX03SoundManager.h"
#include "startup/Logo.h"

namespace startup::refs {
namespace {
std::vector<std::string>& Found() {
  static std::vector<std::string> missing;
  return missing;
}

// Runs `check` on every component of type T in the world, active or not.
template <class T>
void Each(const platform::World& world, const char* type, void (*check)(const T&, Check&)) {
  for (const auto& root : world.roots()) {
    std::vector<T*> found;
    root->GetComponentsInChildren(found, true);
    for (const T* component : found) {
      Check report(std::string(type) + " on " + component->gameObject()->name());
      check(*component, report);
    }
  }
}
}  // namespace

void Check::Missing(const std::string& name) {
  const std::string what = owner_ + "." + name;
  platform::Log::Error("Scene reference not set: " + what);
  Found().push_back(what);
}

const std::vector<std::string>& MissingReferences() { return Found(); }
void ClearMissing() { Found().clear(); }

void CheckGameScene(const platform::World& world) {
  Each<game::QX03Manager>(world, "QX03Manager", [](const game::QX03Manager& c, Check& check) {
    check.Need("messageBox", c.messageBox)
        .Need("startPanel", c.startPanel)
        .Need("chooseDiffPanel", c.chooseDiffPanel)
        .Need("gamePanel", c.gamePanel)
        .Need("resultPanel", c.resultPanel)
        .Need("helpPanel", c.helpPanel)
        .Need("novicePanel", c.novicePanel)
        .Need("effectCont", c.effectCont)
        .Need("cmpEffectClone", c.cmpEffectClone);
  });
  Each<game::QX03GamePanel>(world, "QX03GamePanel", [](const game::QX03GamePanel& c, Check& check) {
    check.Need("itemClone", c.itemClone)
        .Need("itemCont", c.itemCont)
        .Need("gridClone", c.gridClone)
        .Need("gridCont", c.gridCont)
        .Need("endTF", c.endTF)
        .Need("failLineTF", c.failLineTF)
        .Need("GameCont", c.GameCont)
        .NeedAll("playerItems", c.playerItems)
        .NeedAll("endImgs", c.endImgs)
        .NeedAll("btnList", c.btnList)
        .NeedAll("lockList", c.lockList)
        .Need("titleTxt01", c.titleTxt01)
        .Need("titleTxt02", c.titleTxt02)
        .Need("maxScoreTxt", c.maxScoreTxt)
        .Need("nowScoreTxt", c.nowScoreTxt)
        .Need("hint", c.hint);
  });
  Each<game::QX03GameItem>(world, "QX03GameItem", [](const game::QX03GameItem& c, Check& check) {
    check.Need("img", c.img).Need("nextImg", c.nextImg).Need("stepTxt", c.stepTxt).Need("stepTxt2", c.stepTxt2);
  });
  Each<game::QX03PlayerItem>(world, "QX03PlayerItem", [](const game::QX03PlayerItem& c, Check& check) {
    check.Need("headImg", c.headImg)
        .Need("resultTF", c.resultTF)
        .Need("nowImg", c.nowImg)
        .Need("warningImg", c.warningImg)
        .Need("hpTxt", c.hpTxt)
        .NeedAll("resultListImgs", c.resultListImgs)
        .Need("dialogObj", c.dialogObj)
        .Need("dialogTxt", c.dialogTxt)
        .Need("hpBar", c.hpBar)
        .Need("scorePopup", c.scorePopup)
        .Need("leavingImg", c.leavingImg);
  });
  Each<game::ScorePopup>(world, "ScorePopup", [](const game::ScorePopup& c, Check& check) {
    check.Need("pointsTxt", c.pointsTxt).Need("multiplierTxt", c.multiplierTxt);
  });
  Each<game::BelowWindowMarkers>(world, "BelowWindowMarkers", [](const game::BelowWindowMarkers& c, Check& check) {
    check.Need("board", c.board).Need("window", c.window).NeedAll("markers", c.markers).NeedAll("icons", c.icons);
  });
  Each<game::HeldInputDimmer>(world, "HeldInputDimmer", [](const game::HeldInputDimmer& c, Check& check) {
    check.NeedAll("buttons", c.buttons);
  });
  Each<game::QX003CmpEffect>(world, "QX003CmpEffect", [](const game::QX003CmpEffect& c, Check& check) {
    check.Need("stars", c.stars)
        .Need("startImg", c.startImg)
        .Need("qiuImg", c.qiuImg)
        .Need("sizeTF", c.sizeTF)
        .Need("resultTF", c.resultTF)
        .NeedAll("resultListImgs", c.resultListImgs);
  });
  Each<game::QX03GameHint>(world, "QX03GameHint", [](const game::QX03GameHint& c, Check& check) {
    check.Need("board", c.board)
        .Need("nextBtn", c.nextBtn)
        .Need("countTxt", c.countTxt)
        .Need("adObj", c.adObj)
        .Need("tipObj", c.tipObj)
        .Need("tipTxt", c.tipTxt);
  });
  Each<screens::QX03ChooseDiffItem>(world, "QX03ChooseDiffItem",
                                    [](const screens::QX03ChooseDiffItem& c, Check& check) {
                                      check.Need("clickBtn", c.clickBtn)
                                          .Need("LockBg", c.LockBg)
                                          .Need("title01", c.title01)
                                          .Need("title02", c.title02)
                                          .Need("scoreTxt", c.scoreTxt);
                                    });
  Each<screens::QX03ChooseDiffPanel>(
      world, "QX03ChooseDiffPanel",
      [](const screens::QX03ChooseDiffPanel& c, Check& check) { check.NeedAll("itemList", c.itemList); });
  Each<screens::QX03HelpPanel>(world, "QX03HelpPanel", [](const screens::QX03HelpPanel& c, Check& check) {
    check.Need("chImg", c.chImg).Need("enImg", c.enImg).Need("msgTxt", c.msgTxt);
  });
  Each<screens::QX03MessageBox>(world, "QX03MessageBox", [](const screens::QX03MessageBox& c, Check& check) {
    check.Need("msgTxt", c.msgTxt)
        .Need("okBtn", c.okBtn)
        .Need("enterBtn", c.enterBtn)
        .Need("cancelBtn", c.cancelBtn)
        .Need("enterTxt", c.enterTxt)
        .Need("celTxt", c.celTxt)
        .Need("okTxt", c.okTxt);
  });
  Each<screens::QX03NovicePanel>(world, "QX03NovicePanel", [](const screens::QX03NovicePanel& c, Check& check) {
    check.NeedAll("stepItemList", c.stepItemList)
        .NeedAll("stepItemList2", c.stepItemList2)
        .Need("step01_01Txt", c.step01_01Txt)
        .Need("step01_02_1Txt", c.step01_02_1Txt)
        .Need("step01_02_2Txt", c.step01_02_2Txt)
        .Need("step01_03_1Txt", c.step01_03_1Txt)
        .Need("step01_03_2Txt", c.step01_03_2Txt)
        .Need("step01_04_1Txt", c.step01_04_1Txt)
        .Need("step01_04_2Txt", c.step01_04_2Txt)
        .Need("step02_01_1Txt", c.step02_01_1Txt)
        .Need("step02_01_2Txt", c.step02_01_2Txt)
        .Need("step02_02_1Txt", c.step02_02_1Txt);
  });
  Each<screens::QX03ResultPanel>(world, "QX03ResultPanel", [](const screens::QX03ResultPanel& c, Check& check) {
    check.Need("scoreTxt", c.scoreTxt)
        .Need("titleCh", c.titleCh)
        .Need("titleEn", c.titleEn)
        .Need("newBestTxt", c.newBestTxt)
        .Need("unlockTxt", c.unlockTxt);
  });
  Each<screens::InvitingPulse>(world, "InvitingPulse",
                               [](const screens::InvitingPulse& c, Check& check) { check.Need("pulse", c.pulse); });
  Each<screens::QX03StartPanel>(world, "QX03StartPanel", [](const screens::QX03StartPanel& c, Check& check) {
    check.Need("sLabel", c.sLabel)
        .Need("continueBtn", c.continueBtn)
        .Need("cLabel", c.cLabel)
        .Need("sOnBtn", c.sOnBtn)
        .Need("sOffBtn", c.sOffBtn)
        .Need("titleCh", c.titleCh)
        .Need("titleEn", c.titleEn);
  });
  Each<services::QX03SoundManager>(world, "QX03SoundManager", [](const services::QX03SoundManager& c, Check& check) {
    check.Need("cmpEffAS", c.cmpEffAS).Need("clickAS", c.clickAS).Need("bgSound", c.bgSound);
  });
  Each<startup::Logo>(world, "Logo", [](const startup::Logo& c, Check& check) {
    check.NeedAll("imgList", c.imgList)
        .Need("starImg", c.starImg)
        .Need("nameMaskImg", c.nameMaskImg)
        .Need("companyNameTxt", c.companyNameTxt);
  });
}

}  // namespace startup::refs
