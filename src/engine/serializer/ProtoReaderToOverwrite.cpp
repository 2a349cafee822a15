/*
 * Runs the base reader's loop on an object the caller supplies.
 */
#include "engine/serializer/ProtoReaderToOverwrite.h"

namespace ProtoBuf {

void ProtoReaderToOverwrite::Read(const ObjectRef& obj, std::span<const uint8_t> bytes) {
  Begin(bytes);
  ReadNextMember(obj);
}

ObjectRef ProtoReaderToOverwrite::StreamToObject(const ObjectRef& obj, const ClassInfo& type) {
  return ReadNested(obj ? obj : type.Create());
}

ProtoValue ProtoReaderToOverwrite::ReadCustomObject(const ProtoType& type, const ProtoValue& current) {
  // Null when the member is absent; the empty ObjectRef then makes StreamToObject create an
  // object.
  const ObjectRef* held = current.Get<ObjectRef>();
  return ProtoValue::Of(StreamToObject(held ? *held : ObjectRef{}, type.classOf()));
}

}  // namespace ProtoBuf
