#pragma once
// Every customer remark, in Chinese and English, by face (1–3) and mood (1–6). Moods 5 and 6
// of a face share one list: a customer served furious and one who ran out say the same things.
#include <map>
#include <memory>
#include <string>

#include "rules/Game.h"

namespace game {

class QX03NPCManager {
 public:
  using Texts = std::map<int, std::string>;  // index 1..n → text
  using Moods = std::map<int, std::shared_ptr<const Texts>>;
  using Faces = std::map<int, Moods>;

  static QX03NPCManager* Instance();

  Faces dataAry;     // Chinese
  Faces dataAry_EN;  // English

  QX03NPCManager();

  // A random remark of the face in the mood, in the device's language; "" when none exists.
  std::string GetNpsDialog(int npcNum, int state) const;
  // Remark `number` (1 to RemarkCount) of the face in the mood, as the rules drew it.
  std::string GetNpsDialog(int npcNum, int state, int number) const;
  // How many remarks a face has in a mood, in the language on show (0 when none).
  int RemarkCount(int npcNum, int state) const;
  // The sizes of one language's remarks, as the rules draw from them.
  static rules::Remarks Table(bool chinese);

 private:
  // The remarks of a face in a mood in the language on show, none when it has none.
  const Texts* Find(int npcNum, int state) const;
  const Texts* Find(int npcNum, int state, bool chinese) const;
  // Fills one face: moods 1 to 4 from their lists, 5 and 6 from one shared list.
  static void AddFace(Faces& table, int face, std::initializer_list<std::initializer_list<const char*>> moods);
  void InitNpc01_EN();
  void InitNpc02_EN();
  void InitNpc03_EN();
  void InitNpc01();
  void InitNpc02();
  void InitNpc03();
  static inline std::unique_ptr<QX03NPCManager> instance_;
};

}  // namespace game
