/*
 * Encodes an object into mStream as records of one index byte and the member's value, in the order
 * of MemberManager's list. WriteDirect takes a value straight from its C++ field; the others go as
 * a ProtoValue through WriteValue, and both ways must emit the same bytes, since the readers do
 * not know which was used. The index goes out before the value is looked at, so an absent value
 * steps the stream back over it. Nested objects recurse into WriteToStream and close with an end
 * byte, which the outermost object does not get.
 */
#include "engine/serializer/ProtoWriter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/serializer/DirectMember.h"
#include "engine/serializer/MemberManager.h"
#include "engine/serializer/Serializer.h"

namespace ProtoBuf {
namespace {
// The readers test for the same value in place of a member index, so both constants must change
// together.
constexpr uint8_t kEndByte = 0xFF;

// The reference points into value and lives only as long as it does.
template <class T>
const T& Expect(const ProtoValue& value, const ProtoType& type) {
  if (const T* v = value.Get<T>()) return *v;
  ThrowValueMismatch(type.typeName);
}

// A direct member's value, by the writer's operation for its type.
template <class T>
void WriteScalar(ProtoWriter&, const T&) {
  static_assert(sizeof(T) == 0, "no direct encoding for this type");
}
#define PROTOBUF_WRITE_SCALAR(Kind, Type)                             \
  template <>                                                         \
  inline void WriteScalar<Type>(ProtoWriter & w, const Type& value) { \
    w.Write##Kind(value);                                             \
  }
PROTOBUF_DIRECT_VALUES(PROTOBUF_WRITE_SCALAR)
#undef PROTOBUF_WRITE_SCALAR

// Truncation toward zero with the saturating rule of the phones' processors (NaN gives 0),
// since a plain conversion of an out-of-range value has no defined result in C++.
int64_t TruncateToInt64(double value) {
  if (std::isnan(value)) return 0;
  // The bound is 2^63, since the largest int64 has no exact double. 2^63 itself is already out of
  // range, hence >=, while -2^63 still fits, hence < below.
  if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (value < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}
}  // namespace

// Returns a copy of the whole stream, including bytes that were in it before this call. An absent
// object adds nothing.
engine::Bytes ProtoWriter::Write(const ObjectRef& obj) {
  WriteToStream(obj);
  return mStream.ToArray();
}

void ProtoWriter::WriteToStream(const ObjectRef& obj) {
  if (!obj) return;
  const std::vector<ProtoMemberInfo*>* members = MemberManager::GetMemberInfos(*obj.cls);
  // A null list marks a class without the contract, found before any byte of this object is
  // written.
  if (!members) throw ProtoException("Class " + obj.cls->simpleName + " has no ProtoContractAttribute.");
  for (const ProtoMemberInfo* member : *members) {
    WriteIndex(mStream, member->index);
    if (!WriteDirect(*member->memberInfo, obj.ptr.get())) WriteMemberInfoToStream(obj.ptr.get(), *member);
  }
}

// On false the index stays in the stream for the caller, which then writes the value the general
// way.
bool ProtoWriter::WriteDirect(const MemberDescriptor& member, const void* obj) {
  if (!member.address) return false;
  const ProtoType& type = member.type;
  return VisitDirect(type, member.address(member, obj), [&](const auto& value) {
    using T = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<T, NullableString>) {
      if (!value) return RemoveLastIndex(mStream);
      WriteText(*value);
    } else if constexpr (IsOptionalSequence<T>::value) {
      if (!value) return RemoveLastIndex(mStream);
      WriteCount(value->size(), "A collection");
      for (const auto& item : *value) {
        using E = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<E, NullableString>) {
          // An absent element cannot be dropped like an absent member: the announced count would
          // be wrong, and stepping back would remove a byte of the count or of the previous
          // element.
          if (!item)
            throw ProtoException("A collection element of type " + type.childTypes[0].typeName + " is absent.");
          WriteText(*item);
        } else {
          WriteScalar<typename T::value_type::value_type>(*this, item);
        }
      }
    } else {
      WriteScalar(*this, value);
    }
  });
}

void ProtoWriter::WriteMemberInfoToStream(const void* obj, const IProtoMemberInfo& memberInfo) {
  WriteValue(memberInfo.protoType(), memberInfo.GetValue(obj));
}

void ProtoWriter::WriteValue(const ProtoType& type, const ProtoValue& value) {
  switch (type.kind) {
    case ProtoKind::Array: return WriteArray(value, type);
    case ProtoKind::List: return WriteList(value, type);
    case ProtoKind::Dictionary: return WriteDictionary(value, type);
    case ProtoKind::Byte: return WriteByte(Expect<uint8_t>(value, type));
    case ProtoKind::Int16: return WriteInt16(Expect<int16_t>(value, type));
    case ProtoKind::Int32: return WriteInt32(Expect<int32_t>(value, type));
    case ProtoKind::Int64: return WriteInt64(Expect<int64_t>(value, type));
    case ProtoKind::UInt16: return WriteUInt16(Expect<uint16_t>(value, type));
    case ProtoKind::UInt32: return WriteUInt32(Expect<uint32_t>(value, type));
    case ProtoKind::UInt64: return WriteUInt64(Expect<uint64_t>(value, type));
    case ProtoKind::Single: return WriteSingle(Expect<float>(value, type));
    case ProtoKind::Double: return WriteDouble(Expect<double>(value, type));
    case ProtoKind::Decimal: return WriteDecimal(Expect<Decimal>(value, type));
    case ProtoKind::Bool: return WriteBool(Expect<bool>(value, type));
    case ProtoKind::Char: return WriteChar(Expect<char16_t>(value, type));
    case ProtoKind::DateTime: return WriteDateTime(Expect<DateTime>(value, type));
    case ProtoKind::String: return WriteString(value);
    case ProtoKind::Object: throw ProtoException("Object type is not supported.");
    case ProtoKind::Custom: return WriteCustomObject(value);
    case ProtoKind::NotContract: break;
  }
  throw ProtoException("Class " + type.typeName + " has no ProtoContractAttribute.");
}

// One byte per index, with 0xFF taken by the end byte, leaves 0 to 254 for members.
void ProtoWriter::WriteIndex(MemoryStream& stream, uint16_t index) { stream.WriteByte(static_cast<uint8_t>(index)); }

// Valid only while the index is the last byte written. With member 1 absent and member 2 a byte of
// 7, the 01 is replaced and the stream holds 02 07. The old byte stays until the next write covers
// it; in a nested object that may be the end byte.
void ProtoWriter::RemoveLastIndex(MemoryStream& stream) {
  if (stream.Position() > 0) stream.SetPosition(stream.Position() - 1);
}

void ProtoWriter::WriteEnd(MemoryStream& stream) { stream.WriteByte(kEndByte); }

// Reversing twice restores the order, so the readers use this same function to undo it.
void ProtoWriter::EndianPacking(uint8_t* bytes, size_t size) {
  const bool hostIsLittle = std::endian::native == std::endian::little;
  if (hostIsLittle != Serializer::isLittleEndian) std::reverse(bytes, bytes + size);
}

void ProtoWriter::WriteByte(uint8_t value) { mStream.WriteByte(value); }

// Emits 7 bits per group, lowest first, the high bit meaning that more follow. 300 gives groups AC
// 02 and the record 02 AC 02; -300 gives 03 AC 02 00.
void ProtoWriter::WritePacked(uint64_t magnitude, bool negative) {
  // The count byte, then the groups: one write for the whole record.
  uint8_t record[12];
  // 64 bits need at most ten groups; with the sign group and the count byte that fills the 12
  // bytes exactly.
  uint8_t* groups = record + 1;
  size_t count = 0;
  while (magnitude > 127) {
    groups[count++] = static_cast<uint8_t>((magnitude & 0x7F) | 0x80);
    magnitude >>= 7;
  }
  groups[count++] = static_cast<uint8_t>(magnitude);
  // The top group of a nonzero magnitude is not 00, so a final 00 after other groups can only be
  // the sign. Zero is a single 00 group.
  if (negative) groups[count++] = 0x00;
  // The sign group is reversed along with the rest, but the count stays in front, as the reader
  // needs it first.
  EndianPacking(groups, count);
  record[0] = static_cast<uint8_t>(count);
  mStream.Write(record, count + 1);
}

void ProtoWriter::WriteInt64(int64_t value) {
  const uint64_t bits = static_cast<uint64_t>(value);
  // Unsigned negation gives the right magnitude, 2^63, even for the smallest int64.
  WritePacked(value < 0 ? 0 - bits : bits, value < 0);
}

void ProtoWriter::WriteUInt64(uint64_t value) { WritePacked(value, false); }

// Keeps three decimals and cuts off the rest: 1.5 is sent as 1500, 0.0004 as 0.
void ProtoWriter::WriteSingle(float value) {
  const float scaled = value * 1000.0f;  // in float32, as the reader divides in float32
  WriteInt64(TruncateToInt64(static_cast<double>(scaled)));
}

// Keeps four decimals: 2.71828 is sent as 27182.
void ProtoWriter::WriteDouble(double value) { WriteInt64(TruncateToInt64(value * 10000.0)); }

void ProtoWriter::WriteDecimal(const Decimal& value) {
  const std::optional<int64_t> hundredths = value.HundredthsTruncated();
  // Unlike float and double, which saturate, a decimal out of range is refused.
  if (!hundredths) throw ProtoException("Decimal " + value.ToString() + " is too large for the encoding.");
  WriteInt64(*hundredths);
}

void ProtoWriter::WriteBool(bool value) { mStream.WriteByte(value ? 1 : 0); }

void ProtoWriter::WriteGroupOf2(uint16_t value) {
  uint8_t bytes[2];
  std::memcpy(bytes, &value, 2);
  EndianPacking(bytes, 2);
  mStream.Write(bytes, 2);
}

void ProtoWriter::WriteChar(char16_t value) { WriteGroupOf2(static_cast<uint16_t>(value)); }

// The order of the parts is the format; ReadDateTime fills its fields in the same order.
void ProtoWriter::WriteDateTime(const DateTime& value) {
  for (uint16_t part : {value.year, value.month, value.day, value.hour, value.minute, value.second, value.millisecond})
    WriteGroupOf2(part);
}

// The readers keep 16 bits of a collection's count, so 65536 elements would come back as none;
// refusing here keeps that from happening unnoticed.
void ProtoWriter::WriteCount(size_t count, const char* what) {
  if (count > kMaxCount)
    throw ProtoException(std::string(what) + " of " + std::to_string(count) +
                         " is larger than the 65535 the encoding can hold.");
  WriteUInt64(count);
}

void ProtoWriter::WriteString(const ProtoValue& value) {
  if (value.IsAbsent()) return RemoveLastIndex(mStream);
  WriteText(Expect<std::string>(value, ProtoTraits<NullableString>::Type()));
}

// The count is in bytes, not characters, so a two-byte UTF-8 character counts as 2.
void ProtoWriter::WriteText(const std::string& text) {
  WriteCount(text.size(), "A text");
  mStream.Write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void ProtoWriter::WriteCustomObject(const ProtoValue& value) {
  if (value.IsAbsent()) return RemoveLastIndex(mStream);
  const ObjectRef* obj = value.Get<ObjectRef>();
  if (!obj) ThrowValueMismatch("class");
  // The same limit as the reader's, checked before descending; it also stops objects that contain
  // themselves.
  if (depth_ >= kMaxDepth) throw ProtoException("Objects are nested deeper than 100 levels.");
  ++depth_;
  WriteToStream(*obj);
  --depth_;
  // The end byte tells the reader where the outer object's members go on. An object without
  // written members is just this byte.
  WriteEnd(mStream);
}

void ProtoWriter::WriteSequence(const ProtoValue& value, const ProtoType& type) {
  if (value.IsAbsent()) return RemoveLastIndex(mStream);
  const auto& items = Expect<std::vector<ProtoValue>>(value, type);
  WriteCount(items.size(), "A collection");
  // ProtoObject refuses an absent item, so the step back for absent values is not reached from
  // here. It ignores the object pointer, hence nullptr.
  for (const ProtoValue& item : items) WriteMemberInfoToStream(nullptr, ProtoObject(item, type.childTypes[0]));
}

void ProtoWriter::WriteArray(const ProtoValue& value, const ProtoType& type) { WriteSequence(value, type); }

void ProtoWriter::WriteList(const ProtoValue& value, const ProtoType& type) { WriteSequence(value, type); }

// Pairs go out in the order of the entries, key before value. Duplicate keys are not checked here,
// but the reader rejects the whole map for one.
void ProtoWriter::WriteDictionary(const ProtoValue& value, const ProtoType& type) {
  if (value.IsAbsent()) return RemoveLastIndex(mStream);
  const auto& entries = Expect<std::vector<MapEntry>>(value, type);
  WriteCount(entries.size(), "A map");
  for (const MapEntry& entry : entries) {
    WriteMemberInfoToStream(nullptr, ProtoObject(entry.key, type.childTypes[0]));
    WriteMemberInfoToStream(nullptr, ProtoObject(entry.value, type.childTypes[1]));
  }
}

}  // namespace ProtoBuf
