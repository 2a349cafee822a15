#pragma once
// Access to one stored value: a member of an object (ProtoMemberInfo) or one element of a
// collection (ProtoObject). The writer and the readers only go through this interface.
#include <cstdint>

#include "engine/serializer/ClassInfo.h"
#include "engine/serializer/ProtoType.h"
#include "engine/serializer/ProtoValue.h"
#include "engine/serializer/TypeTraits.h"

namespace ProtoBuf {

class IProtoMemberInfo {
 public:
  virtual ~IProtoMemberInfo() = default;
  virtual const ProtoType& protoType() const = 0;
  // The value as the requested C++ type (a value of another type is a ProtoException).
  template <class T>
  T GetValue(const void* obj) const {
    return ProtoTraits<T>::FromValue(GetValue(obj));
  }
  virtual void SetValue(void* obj, ProtoValue value) = 0;
  virtual ProtoValue GetValue(const void* obj) const = 0;
};

// A marked member of a class; obj points to an object of that class.
class ProtoMemberInfo : public IProtoMemberInfo {
 public:
  ProtoMemberInfo(const MemberDescriptor& member, uint16_t memberIndex) : memberInfo(&member), index(memberIndex) {}

  const ProtoType& protoType() const override { return memberInfo->type; }
  using IProtoMemberInfo::GetValue;
  // A property without getter reads as absent.
  ProtoValue GetValue(const void* obj) const override { return memberInfo->get ? memberInfo->get(obj) : ProtoValue{}; }
  // A property without setter keeps its value.
  void SetValue(void* obj, ProtoValue value) override {
    if (memberInfo->set) memberInfo->set(obj, std::move(value));
  }

  const MemberDescriptor* memberInfo;
  uint16_t index;
};

// One element of an array, list or map; the object argument is ignored. A C++ element is
// always exactly of its declared type, so its classification is the declared element type.
class ProtoObject : public IProtoMemberInfo {
 public:
  // An element to write. An absent element cannot be written: ProtoException.
  ProtoObject(ProtoValue value, const ProtoType& type) : mObj(std::move(value)), type_(&type) {
    if (mObj.IsAbsent()) throw ProtoException("A collection element of type " + type.typeName + " is absent.");
  }
  // An element to read into.
  explicit ProtoObject(const ProtoType& type) : type_(&type) {}

  const ProtoType& protoType() const override { return *type_; }
  using IProtoMemberInfo::GetValue;
  ProtoValue GetValue(const void*) const override { return mObj; }
  void SetValue(void*, ProtoValue value) override { mObj = std::move(value); }

  ProtoValue mObj;

 private:
  const ProtoType* type_;
};

}  // namespace ProtoBuf
