#pragma once
// Encodes contract objects: member records (index byte, value), nested objects closed by 0xFF.
// Refuses, with a ProtoException, everything that would not read back: classes without the
// contract marker, the universal Object type, absent collection elements, decimals too large
// for int64, texts over 65,535 UTF-8 bytes, collections over 65,535 elements and nesting
// deeper than 100 objects (which a reference cycle would otherwise make endless).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Bytes.h"
#include "engine/serializer/MemoryStream.h"
#include "engine/serializer/ProtoMemberInfo.h"
#include "engine/serializer/ProtoValue.h"

namespace ProtoBuf {

class ProtoWriter {
 public:
  static constexpr size_t kMaxCount = 65535;
  static constexpr int kMaxDepth = 100;

  // WriteToStream, then every byte of the stream.
  engine::Bytes Write(const ObjectRef& obj);
  // The object's member records, without end byte; nothing for an absent object.
  void WriteToStream(const ObjectRef& obj);
  void WriteMemberInfoToStream(const void* obj, const IProtoMemberInfo& memberInfo);

  static void WriteIndex(MemoryStream& stream, uint16_t index);
  // An absent value writes nothing and lets the next byte replace its index byte.
  static void RemoveLastIndex(MemoryStream& stream);
  static void WriteEnd(MemoryStream& stream);
  static void EndianPacking(uint8_t* bytes, size_t size);

  void WriteByte(uint8_t value);
  void WriteInt16(int16_t value) { WriteInt64(value); }
  void WriteInt32(int32_t value) { WriteInt64(value); }
  void WriteInt64(int64_t value);
  void WriteUInt16(uint16_t value) { WriteUInt64(value); }
  void WriteUInt32(uint32_t value) { WriteUInt64(value); }
  void WriteUInt64(uint64_t value);
  void WriteSingle(float value);
  void WriteDouble(double value);
  void WriteDecimal(const Decimal& value);
  void WriteBool(bool value);
  void WriteChar(char16_t value);
  void WriteDateTime(const DateTime& value);
  void WriteString(const ProtoValue& value);
  void WriteCustomObject(const ProtoValue& value);
  void WriteArray(const ProtoValue& value, const ProtoType& type);
  void WriteList(const ProtoValue& value, const ProtoType& type);
  void WriteDictionary(const ProtoValue& value, const ProtoType& type);

  // Closes the stream.
  void Dispose() { mStream.Close(); }

  MemoryStream mStream;

 private:
  void WriteValue(const ProtoType& type, const ProtoValue& value);
  // Writes a field straight from the object; false when it has no direct path.
  bool WriteDirect(const MemberDescriptor& member, const void* obj);
  void WriteText(const std::string& text);
  void WriteSequence(const ProtoValue& value, const ProtoType& type);
  void WriteCount(size_t count, const char* what);
  void WriteGroupOf2(uint16_t value);
  void WritePacked(uint64_t magnitude, bool negative);

  int depth_ = 0;
};

}  // namespace ProtoBuf
