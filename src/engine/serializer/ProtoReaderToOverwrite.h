#pragma once
// The reader that merges an encoding into existing objects: a nested object member is read
// into the object it already holds (a new one only when it holds none). Members missing from
// the input keep their values; arrays, lists and maps are always read as new collections.
#include "engine/serializer/ProtoReader.h"

namespace ProtoBuf {

class ProtoReaderToOverwrite : public ProtoReader {
 public:
  using ProtoReader::Read;
  using ProtoReader::StreamToObject;
  // Reads every member record of bytes into obj.
  void Read(const ObjectRef& obj, std::span<const uint8_t> bytes);
  // Reads into obj, or into a new object of the class when obj is absent; returns it.
  ObjectRef StreamToObject(const ObjectRef& obj, const ClassInfo& type);
  ProtoValue ReadCustomObject(const ProtoType& type, const ProtoValue& current) override;
};

}  // namespace ProtoBuf
