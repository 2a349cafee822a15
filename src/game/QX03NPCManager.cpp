/*
 * Keeps what customers say, in Chinese and English, sorted by face, mood and number, and finds a
 * text or counts those available. The constructor fills both tables through AddFace, and the
 * shared instance is made on first use. A remark takes two steps: the rules get the counts through
 * Table and choose a number, and GetNpsDialog later turns that number into text. Lookups go
 * through Find, which answers null when there is nothing to say, so callers have to handle that
 * case.
 */
#include "game/QX03NPCManager.h"

#include <vector>

#include "platform/Log.h"
#include "platform/core/Random.h"
#include "services/QX03LanguageManager.h"

namespace game {

QX03NPCManager* QX03NPCManager::Instance() {
  // Made on first use without a lock, so the first call must not come from two threads at once.
  if (!instance_) instance_ = std::make_unique<QX03NPCManager>();
  return instance_.get();
}

QX03NPCManager::QX03NPCManager() {
  InitNpc01_EN();
  InitNpc02_EN();
  InitNpc03_EN();
  InitNpc01();
  InitNpc02();
  InitNpc03();
}

// Numbers come from position, for moods and texts alike, and start at 1: the second inner list is
// mood 2 and its first text is number 1. Reordering or inserting entries therefore changes which
// remark a number stands for.
void QX03NPCManager::AddFace(Faces& table, int face, std::initializer_list<std::initializer_list<const char*>> moods) {
  Moods& byMood = table[face];
  int mood = 1;
  for (const auto& texts : moods) {
    auto list = std::make_shared<Texts>();
    int index = 1;
    for (const char* text : texts) (*list)[index++] = text;
    byMood[mood++] = list;
  }
  // Mood 6 shares the list of mood 5 instead of copying it. This relies on five lists being given;
  // with fewer, both moods would hold an empty pointer, which Find treats as no remarks.
  byMood[6] = byMood[5];
}

// Face 2.
void QX03NPCManager::InitNpc01_EN() {
  AddFace(dataAry_EN, 2,
          {{"I wish the boss business is booming, come back next time!",
            "I haven't eaten for a long time, and I miss the taste.",
            "If you haven't eating so much, you can come here for another wave."},
           {"The taste is not bad, Will there be any improvement in speed next time?"},
           {"The taste and the service is just so so.", "This speed is timely.",
            "Don't worry too much next time, or I feel like I will wait longer..."},
           {"I will be ready to go with nothing bring to me.", "Happily come, can you let me go happily next time?",
            "I almost thought that this meal could not be eaten!"},
           {"The taste is 5 points and the service is up to 1 point, mainly because the speed is too slow.",
            "I crossed the city come here to eat, but the result were a bit disappointing.",
            "This service speed is probably not acceptable in the restaurant industry."}});
}

// Face 1.
void QX03NPCManager::InitNpc02_EN() {
  // In the last list the second remark is written as two literals without a comma between them,
  // which join into one text. A comma there would make four remarks of three and shift the
  // numbers.
  AddFace(dataAry_EN, 1,
          {{"Very close to my appetite,I like it!", "Did not live up to my expectations~",
            "Veritable \"LV\" in barbecue industry!"},
           {"The process of waiting is to enjoy the process of making delicious food."},
           {"I‘m calm for this。", "It's not bad, but I hope the next time the speed can be improved."},
           {"I eat it finally but at the same time I thought I will not come here again.",
            "Waiting and waiting, finally it comes."},
           {"It's too slow to make you doubt life! I couldn't wait until I cried.",
            "I saw so many people in the store thought that It's very popular, I didn’t expect to wait... then I "
            "gave up immediately.",
            "I waited for a long time but it didn’t come, I was so shocked at such a slow speed."}});
}

// Face 3.
void QX03NPCManager::InitNpc03_EN() {
  AddFace(
      dataAry_EN, 3,
      {{"Individuals strongly recommend the pork.", "I didn’t eat it for a meal,It's ……",
        "It's a place where have what I like, and I'll come back here again."},
       {"It doesn't matter as long as it tastes good, I can wait a little longer."},
       {"I will give you a good review.", "Waited for a long time, but fortunately, the taste is not bad."},
       {"Wait 1 hour, finish in 10 minutes!", "I almost couldn't sit still.", "Try to let me wait a little longer?"},
       {"I have nothing to say because it let me wait until I leave.", "I won't eat it because I wait it for too long.",
        "My patience is limited!"}});
}

// The Chinese lists have as many texts per mood as the English ones for the same face, here 3, 1,
// 3, 3 and 3. A number chosen from the counts of one language thus also finds a text in the other,
// so change both together.
void QX03NPCManager::InitNpc01() {
  AddFace(dataAry, 2,
          {{"祝老板生意兴隆，下次还来！", "很久没吃了，特别怀念的味道。", "如果大家聚餐没吃饱，可以来这里再约一波。"},
           {"味道还算不错，下次来看速度上会不会有所提升。"},
           {"中规中矩的味道，中规中矩的服务。", "这速度，可还算及时。", "下次不用太着急，不然感觉我会等更久…"},
           {"再不上桌我就准备闪人了。", "高高兴兴地来，下次能不能也让我高高兴兴地离开？", "差点以为这顿饭吃不上了！"},
           {"口味给5分，服务最多给1分，主要是速度太慢了。", "千里迢迢跨越了大半个城市来吃，结果有点令人失望。",
            "这样的服务速度恐怕在餐饮界是不及格的哦。"}});
}

// Counts here are 3, 1, 2, 2 and 3, as in the English table for face 1.
void QX03NPCManager::InitNpc02() {
  AddFace(dataAry, 1,
          {{"很合自己的胃口，手动笔芯。", "没有辜负我的期待哦~", "名副其实烧烤界的\"LV\"！"},
           {"等待的过程是在享受制作美味的过程。"},
           {"我的内心毫无波澜。", "凑合吃点，希望下次速度上能有所提升。"},
           {"拔草的同时我感觉我也踩雷了。", "等了又等，盼了又盼，终于来了一串。"},
           {"慢到让你怀疑人生！把我等哭了都没能等到。", "看到店里这么多人以为生意很好，没想到都在等…那我先放弃了",
            "等了很久都没等到，这么慢的速度我也是惊呆。"}});
}

// Counts here are 3, 1, 2, 3 and 3, as in the English table for face 3.
void QX03NPCManager::InitNpc03() {
  AddFace(dataAry, 3,
          {{"个人墙裂推荐五花烤肉", "哥吃的不是宵夜，是……", "喜欢吃的都有，回头再来。"},
           {"没关系，只要味道好，我还可以再多等一会儿。"},
           {"仁慈的给个中评好了。", "等了有点久，还好味道不差。"},
           {"等待1小时，吃完10分钟！", "差点就坐不住了。", "试试再让我多等一会儿？"},
           {"让我等到离开我也是醉了。", "等太久我不打算吃啦。", "我的忍耐也是有一定限度的！"}});
}

const QX03NPCManager::Texts* QX03NPCManager::Find(int npcNum, int state) const {
  // The language is read at each call, so a change of language takes effect with the next lookup.
  return Find(npcNum, state, services::QX03LanguageManager::IsChinese());
}

rules::Remarks QX03NPCManager::Table(bool chinese) {
  // The language is fixed when the function is made, so all counts of one turn come from the same
  // table. For face 1 in mood 3 it answers 2, and for an unknown face or mood 0.
  return [chinese](int face, int mood) {
    const Texts* texts = Instance()->Find(face, mood, chinese);
    return texts ? static_cast<int>(texts->size()) : 0;
  };
}

const QX03NPCManager::Texts* QX03NPCManager::Find(int npcNum, int state, bool chinese) const {
  const Faces& table = chinese ? dataAry : dataAry_EN;
  const auto face = table.find(npcNum);
  if (face == table.end()) return nullptr;
  const auto mood = face->second.find(state);
  // A missing mood, an empty pointer and an empty list all become null, so a pointer that is
  // returned leads to at least one text. It points into the shared tables and must not be deleted.
  return mood == face->second.end() || !mood->second || mood->second->empty() ? nullptr : &*mood->second;
}

int QX03NPCManager::RemarkCount(int npcNum, int state) const {
  const Texts* texts = Find(npcNum, state);
  return texts ? static_cast<int>(texts->size()) : 0;
}

std::string QX03NPCManager::GetNpsDialog(int npcNum, int state) const {
  // The upper end of the draw is exclusive, hence the + 1: three remarks give Range(1, 4), which
  // yields 1, 2 or 3. With no remarks the number does not matter, as the lookup below fails first.
  return GetNpsDialog(npcNum, state, platform::Random::Range(1, RemarkCount(npcNum, state) + 1));
}

std::string QX03NPCManager::GetNpsDialog(int npcNum, int state, int number) const {
  const Texts* texts = Find(npcNum, state);
  if (!texts) {
    platform::Log::Error("QX03NPCManager: no remarks for face " + std::to_string(npcNum) + " in mood " +
                         std::to_string(state));
    return "";
  }
  const auto text = texts->find(number);
  // An unknown number gives an empty text without a log entry, unlike an unknown face or mood
  // above.
  return text == texts->end() ? "" : text->second;
}

}  // namespace game
