/*
 * Reduces the game's fixed texts to their distinct characters and logs them with the counts.
 * TestFun decodes GlyphText from UTF-8 into whole code points, lets Trim drop the repeats and
 * encodes the rest again for the log. Comparing bytes instead would tear the Chinese characters
 * apart.
 */
#include "game/screens/QX03Test.h"

#include "platform/Log.h"

namespace screens {

namespace {
// The first byte gives the length of a character and each later byte adds six bits. For "…" the
// bytes E2 80 A6 give length 3 and the value 2, then 0x80, then 0x2026.
std::u32string Decode(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the value bits of the first byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // The size check keeps a sequence cut off at the end from reading past the string.
    for (int k = 1; k < length && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(c);
    i += static_cast<size_t>(length);
  }
  return out;
}

// Reverses Decode, taking the shortest form that holds the value: U+00A0 is below 0x800 and
// becomes C2 A0.
std::string Encode(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}
}  // namespace

QX03Test* QX03Test::Instance() {
  // Made on first use and owned by instance_, so callers must not delete the pointer.
  if (!instance_) instance_ = std::make_unique<QX03Test>();
  return instance_.get();
}

const std::string& QX03Test::GlyphText() {
  // Built once, so the returned reference stays valid between calls. A new game text must be added
  // here by hand to be counted; repeats do no harm, since Trim removes them.
  static const std::string text =
      // printable ASCII, a no-break space, the ellipsis and the box of a missing glyph
      " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
      "\u00a0…□"
      // the texts of the lookup table
      "确定"
      "取消"
      "开始游戏"
      "简单模式"
      "普通模式"
      "进阶模式"
      "困难模式"
      "普通模式(无尽)"
      "进阶模式(无尽)"
      "困难模式(无尽)"
      "得分"
      "最高得分"
      "当前分数"
      "很抱歉,你未能成功串成,趁顾客离开之前赶快重新开始吧!"
      "确定要重新开始本次挑战吗"
      "客人已愤怒的离开,请继续接待下一位客人"
      "最后一位客人愤怒的离开"
      "按下Next可以使所有食材的倒计时减1。"
      "倒计时减到1时，下一步食材会跳到虚影所在的位置，并重置倒计时。"
      "两种食材即将跳到一条直线上。"
      "有时候食材的位置可能距离较远，此时可以通过点击下方的箭头让该食材向上移动一格。\n当然，该操作也会引起所有食材倒计"
      "时减1。"
      "当点击倒计时为1的食材下方箭头时，由于下一次食材本身会发生跳跃，此时该食材会多跳一格。"
      "看来你还没学会怎么将食材连成一条线，在上一难度关卡多多练习才能解锁本难度关卡哦！"
      "在上一难度关卡至少串成一串才能解锁本难度关卡"
      "没有广告!"
      // the rules
      "1.每种不同的食材有自己的跳动间隔步数，所以他们的倒计时数字会不一样。\n"
      "2."
      "你可以通过新手教程了解我们的游戏规则，并在不同难度的关卡中不停的尝试来找到每种食材的移动规律，以便快速将其连成一"
      "条线。\n"
      "3."
      "通关困难模式之后可以解锁无尽模式，在无尽模式中你可以不停地体验，并感受顾客的表情随着步数的变化而发生不同变化的乐"
      "趣。\n"
      "4.你的点击次数越少，越早将烤成的烤串提供给顾客的话，才能够得到更高的分数。\n"
      "5.当然，如果你一串都没能串成功，证明你还没能学会怎么将食材连成一条线，这时是不能解锁下个难度模式的哦。"
      // the customers' remarks
      "I‘m calm for this。"
      "祝老板生意兴隆，下次还来！"
      "很久没吃了，特别怀念的味道。"
      "如果大家聚餐没吃饱，可以来这里再约一波。"
      "味道还算不错，下次来看速度上会不会有所提升。"
      "中规中矩的味道，中规中矩的服务。"
      "这速度，可还算及时。"
      "下次不用太着急，不然感觉我会等更久…"
      "再不上桌我就准备闪人了。"
      "高高兴兴地来，下次能不能也让我高高兴兴地离开？"
      "差点以为这顿饭吃不上了！"
      "口味给5分，服务最多给1分，主要是速度太慢了。"
      "千里迢迢跨越了大半个城市来吃，结果有点令人失望。"
      "这样的服务速度恐怕在餐饮界是不及格的哦。"
      "很合自己的胃口，手动笔芯。"
      "没有辜负我的期待哦~"
      "名副其实烧烤界的\"LV\"！"
      "等待的过程是在享受制作美味的过程。"
      "我的内心毫无波澜。"
      "凑合吃点，希望下次速度上能有所提升。"
      "拔草的同时我感觉我也踩雷了。"
      "等了又等，盼了又盼，终于来了一串。"
      "慢到让你怀疑人生！把我等哭了都没能等到。"
      "看到店里这么多人以为生意很好，没想到都在等…那我先放弃了"
      "等了很久都没等到，这么慢的速度我也是惊呆。"
      "个人墙裂推荐五花烤肉"
      "哥吃的不是宵夜，是……"
      "喜欢吃的都有，回头再来。"
      "没关系，只要味道好，我还可以再多等一会儿。"
      "仁慈的给个中评好了。"
      "等了有点久，还好味道不差。"
      "等待1小时，吃完10分钟！"
      "差点就坐不住了。"
      "试试再让我多等一会儿？"
      "让我等到离开我也是醉了。"
      "等太久我不打算吃啦。"
      "我的忍耐也是有一定限度的！";
  return text;
}

std::u32string QX03Test::Trim(std::u32string text) {
  // After round i the first i + 1 characters are distinct and occur nowhere later, so there is one
  // round for each distinct character. "abca" becomes "abc", "bac", then "cba": the result is in
  // reverse order of first appearance.
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    std::u32string next(1, c);
    for (char32_t other : text)
      if (other != c) next.push_back(other);
    text = std::move(next);
  }
  return text;
}

void QX03Test::TestFun() {
  const std::u32string before = Decode(GlyphText());
  const std::u32string after = Trim(before);
  platform::Log::Info("Before trimming: " + std::to_string(before.size()) +
                      " after trimming: " + std::to_string(after.size()) + ">" + Encode(after) + "<");
}

}  // namespace screens
