#pragma once
// The hub of the game scene. For now: the moving-piece count, the board's one input gate.
// Every animation that must end before the player may act again takes a hold with AddNum()
// and releases it with RemoveNum(); the board takes a press only while isClick() holds.
#include <cstdint>

#include "game/GameDiff_QX03.h"
#include "platform/core/SceneObject.h"

namespace game {

class QX03Manager : public platform::Behaviour<QX03Manager> {
 public:
  static QX03Manager* Instance() { return instance_.get(); }

  std::int32_t score = 0;
  GameDiff_QX03 nowDiff = GameDiff_QX03::Diff01;
  std::int32_t moveItemNum = 0;

  // True when no hold is outstanding; otherwise logs "移动值:" and the count.
  bool isClick() const;
  void AddNum() { ++moveItemNum; }
  void RemoveNum() { --moveItemNum; }

  void onCreate() override { instance_ = platform::Ref<QX03Manager>(this); }

 private:
  static inline platform::Ref<QX03Manager> instance_;
};

}  // namespace game
