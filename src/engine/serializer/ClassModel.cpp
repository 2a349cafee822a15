#include "engine/serializer/ClassModel.h"

#include <string>

namespace ProtoBuf {
namespace {
// 255 is the end byte of a nested object, and only 8 bits of an index are written.
constexpr uint16_t kLargestIndex = 254;
}  // namespace

ClassModel::ClassModel(const ClassInfo& type) : type_(&type) {
  for (const MemberDescriptor& member : type.members) {
    if (!member.protoMember) continue;
    const uint16_t index = member.protoMember->mIndex;
    if (index > kLargestIndex)
      throw ProtoException("Attribute id " + std::to_string(index) + " is out of range 0 to 254 in class " +
                           type.simpleName);
    if (!members_.try_emplace(index, member, index).second)
      throw ProtoException("Attribute id " + std::to_string(index) + " is duplicated in class " + type.simpleName);
  }
  for (auto& [index, info] : members_) {
    ordered_.push_back(&info);
    byIndex_[index] = &info;
  }
}

ProtoMemberInfo* ClassModel::GetMemberInfoByIndex(uint16_t index) {
  return index < byIndex_.size() ? byIndex_[index] : nullptr;
}

}  // namespace ProtoBuf
