/*
 * Makes a fresh writer or reader for each call, runs it once over the whole object or data, and
 * disposes it before returning the result.
 */
#include "engine/serializer/Serializer.h"

#include "engine/serializer/ProtoReader.h"
#include "engine/serializer/ProtoReaderToOverwrite.h"
#include "engine/serializer/ProtoWriter.h"

namespace ProtoBuf {

engine::Bytes Serializer::Serialize(const ObjectRef& t) {
  ProtoWriter writer;
  writer.WriteToStream(t);
  // The bytes are taken out first, because Dispose closes the stream that holds them.
  engine::Bytes bytes = writer.mStream.Take();
  writer.Dispose();
  return bytes;
}

ObjectRef Serializer::Deserialize(const ClassInfo& t, std::span<const uint8_t> data) {
  ProtoReader reader;
  ObjectRef obj = reader.Read(t, data);
  reader.Dispose();
  return obj;
}

void Serializer::Overwrite(const ObjectRef& obj, std::span<const uint8_t> data) {
  if (!obj) throw ProtoException("There is no object to overwrite.");
  ProtoReaderToOverwrite reader;
  reader.Read(obj, data);
  reader.Dispose();
}

}  // namespace ProtoBuf
