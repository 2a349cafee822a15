#include "game/QX03Manager.h"

#include <string>

#include "platform/Log.h"

namespace game {

bool QX03Manager::isClick() const {
  if (moveItemNum == 0) return true;
  platform::Log::Info("移动值:" + std::to_string(moveItemNum));
  return false;
}

}  // namespace game
