/*
 * Gives a text in Chinese or English from one table whose keys are the Chinese wordings
 * themselves. GetString asks IsChinese at each call, so a language changed in the settings shows
 * at the next lookup, while a string fetched earlier stays in the old language until its owner
 * asks again. Under Chinese the key is the result and the table is not consulted; under English
 * the key has to match an entry exactly.
 */
#include "services/QX03LanguageManager.h"

#include "platform/System.h"
#include "services/GameSettings.h"

namespace services {

QX03LanguageManager* QX03LanguageManager::Instance() {
  // The manager is built on the first call and owned by the static pointer; callers only borrow
  // what is returned.
  if (!instance_) instance_ = std::make_unique<QX03LanguageManager>();
  return instance_.get();
}

// Keys match byte for byte, spaces and punctuation included, and some use an ASCII comma or colon
// where others use the full-width one. A wording changed here must change at its callers too, or
// English shows the ">>>" marker. Two keys may share one English text, as both score captions do,
// but a key listed twice would keep a single entry, since a std::map holds each key once. Some
// entries are pieces to be joined with other text: "Unlocked: " ends in a space for that reason.
QX03LanguageManager::QX03LanguageManager()
    : ch2enDataAry{
          {"确定", "Enter"},
          {"取消", "Cancel"},
          {"OK", "OK"},
          {"开始游戏", "Start"},
          {"简单模式", "Easy "},
          {"普通模式", "Normal"},
          {"进阶模式", "Advance"},
          {"困难模式", "Hard"},
          {"普通模式(无尽)", "Normal(Endless)"},
          {"进阶模式(无尽)", "Advance(Endless)"},
          {"困难模式(无尽)", "Hard(Endless)"},
          {"得分", "Score"},
          {"最高得分", "Max Score"},
          {"当前分数", "Score"},
          {"广告", "Ad"},
          {"新纪录!", "New best!"},
          {"解锁:", "Unlocked: "},
          {"很抱歉,你未能成功串成,趁顾客离开之前赶快重新开始吧!",
           "I'm sorry, but you didn't succeed. Let's start again before the customer leaves."},
          // Asked with the suffix "?": the English text carries none of its own, so the box
          // shows exactly one question mark.
          {"确定要重新开始本次挑战吗", "Are you sure you want to restart it"},
          {"客人已愤怒的离开,请继续接待下一位客人",
           "The guest has left angrily,Please continue to receive the next guest!"},
          {"最后一位客人愤怒的离开", "The last guest left angrily."},
          {"进度无法保存", "Progress cannot be saved"},
          {"另一个游戏正在使用存档", "Another copy of the game is using the saved data"},
          {"按下Next可以使所有食材的倒计时减1。",
           "Press Next button to decrease the countdown of all ingredients by 1."},
          {"倒计时减到1时，下一步食材会跳到虚影所在的位置，并重置倒计时。",
           "When the countdown is reduced to 1,the next item will jump to the position where the "
           "shadow is located and reset the countdown."},
          {"两种食材即将跳到一条直线上。", "The two ingredients are about to jump in a straight line."},
          {"有时候食材的位置可能距离较远，此时可以通过点击下方的箭头让该食材向上移动一格。\n当然，该操作也会引起所有食"
           "材倒计时减1。",
           "Sometimes the location of the ingredients may be far away, and you can move the "
           "ingredients up one space by clicking the arrow below.\nOf course, this operation will "
           "also cause all food countdowns to decrease by 1."},
          {"当点击倒计时为1的食材下方箭头时，由于下一次食材本身会发生跳跃，此时该食材会多跳一格。",
           "When clicking the arrow below the ingredients with a countdown of 1, the next time the "
           "item itself will jump, so the item will jump one more space."},
          {"看来你还没学会怎么将食材连成一条线，在上一难度关卡多多练习才能解锁本难度关卡哦！",
           "It seems that you haven't learned how to connect the ingredients into a line, and "
           "practice more in the previous difficulty level to unlock this difficulty level!"},
          // Asked by the locked difficulty entry (suffix "!") and the ad button.
          {"在上一难度关卡至少串成一串才能解锁本难度关卡",
           "Make at least one skewer on the previous difficulty to unlock this one"},
          {"没有广告!", "No ads available"},
          // The hint: the length of the shortest plan, or that there is none in time.
          {"1 步", "1 move"},
          {"步", "moves"},
          {"顾客离开之前已经串不成了", "No skewer can be made before the customer leaves."},
          // The start screen's button for a saved game.
          {"继续游戏", "Continue"},
          // Today's deal: its entry, its result's share text and the streak of days.
          {"今日牌局", "Today's deal"},
          {"烤串", "Skewers"},
          {"分", "points"},
          {"串", "skewers"},
          {"连续天数", "Days in a row"},
          {"分享", "Share"},
          {"已复制", "Copied"},
          {"已分享", "Shared"},
          {"无法分享", "Sharing is not available here"},
          // The settings panel.
          {"设置", "Settings"},
          {"音乐", "Music"},
          {"音效", "Sound effects"},
          {"语言", "Language"},
          {"跟随系统", "System"},
          {"大号文字", "Large text"},
          {"减少动态效果", "Reduced motion"},
          {"振动", "Vibration"},
          {"此设备不支持", "Not on this device"},
          {"重玩新手教程", "Replay tutorial"},
          {"重置进度", "Reset progress"},
          {"重置进度？所有最高得分、已解锁的难度和统计都将清除。",
           "Reset progress? All best scores, unlocked difficulties and statistics will be cleared."},
          {"真的要重置吗？此操作无法撤销。", "Really reset? This cannot be undone."},
          {"进度已重置", "Progress has been reset"},
          // The statistics page.
          {"统计", "Statistics"},
          {"已玩局数", "Games played"},
          {"完成局数", "Games finished"},
          {"串成烤串", "Skewers made"},
          {"接待顾客", "Customers served"},
          {"愤怒离开", "Customers lost"},
          {"最高分", "Best score"},
          {"平均得分", "Average score"},
          // The longest run of games in a row in which a customer was served.
          {"最长连续成功", "Best streak"},
      } {}

bool QX03LanguageManager::IsChinese() {
  // An explicit choice returns here without asking the device; System leaves the switch and goes
  // on to the device's language.
  switch (GameSettings::Language()) {
    case LanguageChoice::Chinese: return true;
    case LanguageChoice::English: return false;
    case LanguageChoice::System: break;
  }
  const platform::SystemLanguage lang = platform::System::Language();
  return lang == platform::SystemLanguage::Chinese || lang == platform::SystemLanguage::ChineseSimplified;
}

std::string QX03LanguageManager::GetString(const std::string& key, const std::string& otherStr) const {
  std::string text;
  if (IsChinese()) {
    // A key that is missing from the table still looks right in Chinese, so a new text has to be
    // checked in English as well.
    text = key;
  } else if (auto it = ch2enDataAry.find(key); it != ch2enDataAry.end()) {
    text = it->second;
  } else {
    // The marker makes a missing entry visible on screen instead of leaving a blank; a suffix
    // follows it, as in ">>>key<<<!".
    text = ">>>" + key + "<<<";
  }
  // The suffix is joined in both languages with no space between: the restart question with "?"
  // reads "Are you sure you want to restart it?".
  return text + otherStr;
}

}  // namespace services
