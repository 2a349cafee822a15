#pragma once
// The program's one row class: a game's progress, stored in "DB/MGameConfig" under the
// writable data folder, keyed by id.
#include <cstdint>
#include <string>

#include "engine/table/MTableRow.h"

namespace engine {

class MGameConfig : public MTableRow<MGameConfig> {
 public:
  static const ProtoBuf::ClassInfo& Class();

  std::string KeyString() const override { return std::to_string(id); }

  int32_t id = 0;
  int32_t starCount = 0;
  int32_t bestScore = 0;
  int32_t stage = 0;
  // Not stored: every loaded row starts with 15 again.
  int32_t costRevive = 15;
};

}  // namespace engine
