/*
 * Shows the rules as a picture and a text in the device's language. OnShow makes the choice once
 * and uses it for both, so the two cannot disagree. Closing hides the panel and brings the start
 * panel back through the hub.
 */
#include "game/screens/QX03HelpPanel.h"

#include "game/QX03Manager.h"
#include "game/screens/LanguageVariant.h"
#include "game/screens/QX03StartPanel.h"
#include "platform/Log.h"
#include "services/QX03SoundManager.h"

namespace screens {

// Adjacent literals join into one string, so only the \n escapes break lines on the label. Both
// languages carry the same five numbered points in the same order; a changed rule has to be
// changed in both.
const char* const QX03HelpPanel::kRulesZh =
    "1.每种不同的食材有自己的跳动间隔步数，所以他们的倒计时数字会不一样。\n"
    "2.你可以通过新手教程了解我们的游戏规则，并在不同难度的关卡中不停的尝试来找到每种食材的移动规律，"
    "以便快速将其连成一条线。\n"
    "3.通关困难模式之后可以解锁无尽模式，在无尽模式中你可以不停地体验，并感受顾客的表情随着步数的变化而"
    "发生不同变化的乐趣。\n"
    "4.你的点击次数越少，越早将烤成的烤串提供给顾客的话，才能够得到更高的分数。\n"
    "5.当然，如果你一串都没能串成功，证明你还没能学会怎么将食材连成一条线，这时是不能解锁下个难度模式的哦。";

// The pieces join with nothing between them, so a piece that ends in mid-sentence needs its
// trailing space.
const char* const QX03HelpPanel::kRulesEn =
    "1. Each different ingredient has its own beat interval, so their countdown numbers will be different.\n"
    "2. You can learn about our rules of the game through the tutorial, and try to find the movement rules of "
    "each ingredient in the different levels of difficulty, so that you can quickly connect them into a line.\n"
    "3. After the difficult mode is cleared, you can unlock the endless mode. In the endless mode, you can "
    "continue to experience and feel the difference of the customer's expression as the number of steps "
    "changes.\n"
    "4. The fewer the number of clicks you have, the sooner you will give the customer a barbecue to get a "
    "higher score.\n"
    "5. Of course, if you can't succeed in a series, prove that you haven't learned how to connect the "
    "ingredients into a line. At this time, you can't unlock the next difficulty mode.";

void QX03HelpPanel::OnShow() {
  QX03UIBase::OnShow();
  // Decided anew at each showing, so a language changed since the last visit takes effect here.
  const bool chinese = ShowLanguageVariant(chImg, enImg);
  msgTxt->text = chinese ? kRulesZh : kRulesEn;
}

void QX03HelpPanel::OnCloseBtnEvent() {
  services::PlayButtonClick();
  // Hidden before the start panel appears, so the two are not active together.
  OnHide();
  if (game::QX03Manager* hub = game::Hub())
    hub->startPanel->OnShow();
  else
    platform::Log::Error("QX03HelpPanel: no game manager to go back to the start screen with");
}

void QX03HelpPanel::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("chImg", chImg);
  refs.Need("enImg", enImg);
  refs.Need("msgTxt", msgTxt);
}

}  // namespace screens
