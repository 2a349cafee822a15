#pragma once
// Decodes member records into objects. Bad input never throws: each member that cannot be
// read is logged as one error line (the failure, then where it happened) and reading goes on
// from the position reached; such members keep their values. No bytes are skipped: after an
// index without a member the next byte is read as the next index. Objects nested deeper than
// 100 levels are not read (the member is logged), so hostile input cannot exhaust the stack,
// and a collection whose data ends before its announced count fails as a whole.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/io/Bytes.h"
#include "engine/serializer/ClassInfo.h"
#include "engine/serializer/ProtoMemberInfo.h"
#include "engine/serializer/ProtoValue.h"

namespace ProtoBuf {

class ProtoReader {
 public:
  static constexpr int kMaxDepth = 100;

  virtual ~ProtoReader() = default;

  // A new object of class t with every member record of bytes read into it.
  ObjectRef Read(const ClassInfo& t, std::span<const uint8_t> bytes);
  // A new object of the class, read up to its end byte or the end of the input.
  ObjectRef StreamToObject(const ClassInfo& type);
  void ReadNextMember(const ObjectRef& obj);
  uint8_t GetMemberIndex();
  // The member, or a ProtoException when the class has none with that index.
  ProtoMemberInfo& GetProtoMemberInfo(const ClassInfo& type, uint8_t index);
  bool IsReadEnd() const { return static_cast<size_t>(startIndex) >= mBytes.size(); }
  // The next length bytes in emitted order (byte order rule applied); at most 255.
  const uint8_t* GetItemData(size_t length);
  void StreamToMemberInfoValue(const ObjectRef& obj, IProtoMemberInfo& memberInfo);
  static void EndianPacking(uint8_t* bytes, size_t size);

  int64_t ReadInt64();
  uint64_t ReadUInt64();
  uint8_t ReadByte();
  int16_t ReadInt16() { return static_cast<int16_t>(ReadInt64()); }
  int32_t ReadInt32() { return static_cast<int32_t>(ReadInt64()); }
  uint16_t ReadUInt16() { return static_cast<uint16_t>(ReadUInt64()); }
  uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadUInt64()); }
  float ReadSingle();
  double ReadDouble();
  Decimal ReadDecimal();
  bool ReadBool() { return ReadByte() != 0; }
  char16_t ReadChar();
  DateTime ReadDateTime();
  // Absent for a count of 0.
  NullableString ReadString();
  ProtoValue ReadArray(const ProtoType& type) { return ReadSequence(type); }
  ProtoValue ReadList(const ProtoType& type) { return ReadSequence(type); }
  ProtoValue ReadDictionary(const ProtoType& type);
  // Reads a nested object; current is what the member holds now (the plain reader ignores it).
  virtual ProtoValue ReadCustomObject(const ProtoType& type, const ProtoValue& current);

  // Drops the input.
  void Dispose() { mBytes = {}; }

  std::span<const uint8_t> mBytes;
  int32_t startIndex = 0;

 protected:
  // Takes bytes as the input from position 0. An input longer than the int32 read position
  // can address is logged and read as empty.
  void Begin(std::span<const uint8_t> bytes);
  ProtoValue ReadValue(const ProtoType& type, const ProtoValue& current);
  ObjectRef ReadNested(ObjectRef obj);
  // Reads a field straight into the object; false when it has no direct path.
  bool ReadDirect(const MemberDescriptor& member, void* obj);

 private:
  // The groups of a packed integer, read in place in emitted order (byte order rule applied).
  struct Groups {
    const uint8_t* start;
    size_t count;
    bool reversed;
    uint8_t operator[](size_t i) const { return reversed ? start[count - 1 - i] : start[i]; }
  };
  Groups TakeGroups();
  ProtoValue ReadSequence(const ProtoType& type);
  uint16_t ReadGroupOf2();
  size_t Remaining() const { return IsReadEnd() ? 0 : mBytes.size() - static_cast<size_t>(startIndex); }

  uint8_t item_[256] = {};
  int depth_ = 0;
};

}  // namespace ProtoBuf
