#pragma once
// The stored members of one contract class, by member index.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/serializer/ClassInfo.h"
#include "engine/serializer/ProtoMemberInfo.h"

namespace ProtoBuf {

class ClassModel {
 public:
  // Indices above 254 and duplicates are refused (ProtoException): data written with them
  // would not read back.
  explicit ClassModel(const ClassInfo& type);
  ClassModel(const ClassModel&) = delete;
  ClassModel& operator=(const ClassModel&) = delete;

  ProtoMemberInfo* GetMemberInfoByIndex(uint16_t index);
  // All members in the writer's order: descending index, the same for every class.
  const std::vector<ProtoMemberInfo*>& GetMemberInfos() const { return ordered_; }
  const ClassInfo& Type() const { return *type_; }

 private:
  const ClassInfo* type_;
  std::map<uint16_t, ProtoMemberInfo, std::greater<uint16_t>> members_;
  std::vector<ProtoMemberInfo*> ordered_;
  // Every index a byte can carry, for a look-up per member read without a search.
  std::array<ProtoMemberInfo*, 256> byIndex_{};
};

}  // namespace ProtoBuf
