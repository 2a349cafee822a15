#pragma once
// The class models of every contract class used so far, by simple class name, kept for the
// life of the process. Two classes with one simple name cannot both be used: the second is
// refused instead of being read through the first one's members.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serializer/ClassInfo.h"
#include "engine/serializer/ClassModel.h"

namespace ProtoBuf {

class MemberManager {
 public:
  static MemberManager& Instance();

  // The member with that index, or null when there is none or the class has no contract
  // marker. Building the class model may throw (duplicate or out-of-range index).
  static ProtoMemberInfo* GetMemberInfo(const ClassInfo& type, uint16_t index);
  // The class's member model, or null for a class without the contract marker. Building the
  // model may throw (duplicate or out-of-range index).
  static ClassModel* GetClassModel(const ClassInfo& type) { return Instance().ModelOf(type); }
  // The members in writer order, or null for a class without the contract marker.
  static const std::vector<ProtoMemberInfo*>* GetMemberInfos(const ClassInfo& type);
  // Empties the map and drops the shared instance.
  static void Dispose();

 private:
  ClassModel* ModelOf(const ClassInfo& type);

  std::unordered_map<std::string, std::unique_ptr<ClassModel>> models_;
  // Rows are read member after member of one class: skip the name lookup for it.
  const ClassInfo* lastType_ = nullptr;
  ClassModel* lastModel_ = nullptr;
};

}  // namespace ProtoBuf
