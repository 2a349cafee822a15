#pragma once
// The registration table of a class: what a managed runtime would read from the class itself.
// A class that the framework encodes, or keeps as table rows, declares one static function
//
//   static const ProtoBuf::ClassInfo& Class();
//
// built once with ClassInfo::Of<C>(simple name, contract marker or nothing), a Field or
// Property line per public member in declaration order (attributes: ProtoMemberAttribute for a
// stored member, JosnNonSerializedAttribute to leave it out of row JSON), Base<B>() for the
// members of a registered base class, and Build(). Example:
//
//   const ClassInfo& MGameConfig::Class() {
//     static const ClassInfo info =
//         ClassInfo::Of<MGameConfig>("MGameConfig", ProtoContractAttribute("MGameConfig"))
//             .Field("id", &MGameConfig::id, ProtoMemberAttribute(1))
//             .Field("costRevive", &MGameConfig::costRevive)
//             .Build();
//     return info;
//   }
//
// The class needs a parameterless constructor: the factory makes new objects with it.
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/serializer/Attributes.h"
#include "engine/serializer/DirectMember.h"
#include "engine/serializer/ProtoType.h"
#include "engine/serializer/ProtoValue.h"
#include "engine/serializer/TypeTraits.h"

namespace ProtoBuf {

// One public field or property of a class.
struct MemberDescriptor {
  std::string name;
  ProtoType type;
  bool isProperty = false;
  // Empty for a property without getter (reads as absent) or without setter (writes are ignored).
  std::function<ProtoValue(const void*)> get;
  std::function<void(void*, ProtoValue)> set;
  std::optional<ProtoMemberAttribute> protoMember;
  bool jsonIgnored = false;
  // The field itself, for the writer and readers to reach without boxing (see DirectMember.h);
  // null for properties, inherited members and types without a direct path. memberPointer
  // holds the field's member pointer for it.
  void* (*address)(const MemberDescriptor& self, const void* obj) = nullptr;
  unsigned char memberPointer[2 * sizeof(void*)] = {};
};

template <class C>
class ClassBuilder;

class ClassInfo {
 public:
  template <class C>
  static ClassBuilder<C> Of(std::string simpleName, std::optional<ProtoContractAttribute> contract);

  // The class name without namespace; classes are told apart by it.
  std::string simpleName;
  std::optional<ProtoContractAttribute> contract;
  // Declaration order, members of base classes first.
  std::vector<MemberDescriptor> members;
  std::type_index type = typeid(void);

  // A new object made with the parameterless constructor.
  ObjectRef Create() const { return ObjectRef{factory(), this}; }

 private:
  template <class C>
  friend class ClassBuilder;
  std::shared_ptr<void> (*factory)() = nullptr;
};

template <class C>
class ClassBuilder {
 public:
  ClassBuilder(std::string simpleName, std::optional<ProtoContractAttribute> contract) {
    info_.simpleName = std::move(simpleName);
    info_.contract = std::move(contract);
    info_.type = typeid(C);
    info_.factory = [] { return std::static_pointer_cast<void>(std::make_shared<C>()); };
  }

  template <class F, class Owner, class... Attrs>
  ClassBuilder& Field(std::string name, F Owner::*member, Attrs... attrs) {
    static_assert(std::is_base_of_v<Owner, C>, "the field must belong to the class or a base");
    MemberDescriptor d;
    d.name = std::move(name);
    d.type = ProtoTraits<F>::Type();
    d.get = [member](const void* obj) { return ProtoTraits<F>::ToValue(static_cast<const C*>(obj)->*member); };
    d.set = [member](void* obj, ProtoValue v) {
      static_cast<C*>(obj)->*member = ProtoTraits<F>::FromValue(std::move(v));
    };
    if constexpr (DirectType<F>::value) {
      using Pointer = F Owner::*;
      static_assert(sizeof(Pointer) <= sizeof d.memberPointer);
      std::memcpy(d.memberPointer, &member, sizeof(Pointer));
      d.address = [](const MemberDescriptor& self, const void* obj) -> void* {
        Pointer field;
        std::memcpy(&field, self.memberPointer, sizeof field);
        return const_cast<F*>(&(static_cast<const C*>(obj)->*field));
      };
    }
    (Apply(d, attrs), ...);
    info_.members.push_back(std::move(d));
    return *this;
  }

  // get or set may be empty (a property without getter or setter).
  template <class F, class... Attrs>
  ClassBuilder& Property(std::string name, std::function<F(const C&)> get, std::function<void(C&, F)> set,
                         Attrs... attrs) {
    MemberDescriptor d;
    d.name = std::move(name);
    d.type = ProtoTraits<F>::Type();
    d.isProperty = true;
    if (get) d.get = [get](const void* obj) { return ProtoTraits<F>::ToValue(get(*static_cast<const C*>(obj))); };
    if (set)
      d.set = [set](void* obj, ProtoValue v) { set(*static_cast<C*>(obj), ProtoTraits<F>::FromValue(std::move(v))); };
    (Apply(d, attrs), ...);
    info_.members.push_back(std::move(d));
    return *this;
  }

  // Takes over the members of a registered base class B (inherited members).
  template <class B>
  ClassBuilder& Base() {
    static_assert(std::is_base_of_v<B, C>, "B must be a base of the class");
    for (const MemberDescriptor& base : ClassOf<B>().members) {
      MemberDescriptor d = base;
      d.address = nullptr;  // its member pointer is one of B, not of the class
      if (base.get)
        d.get = [g = base.get](const void* obj) { return g(static_cast<const B*>(static_cast<const C*>(obj))); };
      if (base.set)
        d.set = [s = base.set](void* obj, ProtoValue v) { s(static_cast<B*>(static_cast<C*>(obj)), std::move(v)); };
      info_.members.push_back(std::move(d));
    }
    return *this;
  }

  ClassInfo Build() { return std::move(info_); }

 private:
  static void Apply(MemberDescriptor& d, const ProtoMemberAttribute& a) { d.protoMember = a; }
  static void Apply(MemberDescriptor& d, const JosnNonSerializedAttribute&) { d.jsonIgnored = true; }

  ClassInfo info_;
};

template <class C>
ClassBuilder<C> ClassInfo::Of(std::string simpleName, std::optional<ProtoContractAttribute> contract) {
  return ClassBuilder<C>(std::move(simpleName), std::move(contract));
}

}  // namespace ProtoBuf
