/*
 * The non-template helpers behind the trait templates: one fills in a childless ProtoType, the
 * other reports a mismatched value.
 */
#include "engine/serializer/TypeTraits.h"

namespace ProtoBuf {

ProtoType PlainType(std::type_index type, const char* name, ProtoKind kind) {
  ProtoType t;
  t.membertype = type;
  t.typeName = name;
  t.kind = kind;
  return t;
}

void ThrowValueMismatch(const std::string& typeName) {
  throw ProtoException("The value does not fit a member of type " + typeName + ".");
}

}  // namespace ProtoBuf
