#pragma once
// The classification of a declared C++ type: what the writer and the readers dispatch on.
#include <string>
#include <typeindex>
#include <vector>

namespace ProtoBuf {

class ClassInfo;

enum class ProtoKind {
  Byte,
  Int16,
  Int32,
  Int64,
  UInt16,
  UInt32,
  UInt64,
  Single,
  Double,
  Decimal,
  Bool,
  Char,
  DateTime,
  String,
  Array,
  List,
  Dictionary,
  Object,      // the universal type: refused
  Custom,      // a registered class (a contract class, or one without the marker)
  NotContract  // int8 and enumerations: like classes without the marker, they cannot be encoded
};

struct ProtoType {
  std::type_index membertype = typeid(void);
  std::string typeName;
  ProtoKind kind = ProtoKind::NotContract;
  // Arrays and lists: the element type. Maps: key type, then value type.
  std::vector<ProtoType> childTypes;
  bool IsArray = false;
  bool IsList = false;
  bool IsDictionary = false;
  // Custom kinds: the class registration (looked up late, so classes may refer to themselves).
  const ClassInfo& (*classOf)() = nullptr;
};

}  // namespace ProtoBuf
