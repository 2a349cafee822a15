/*
 * Turns a byte span into objects by looping over records of one index byte followed by the
 * member's value. ReadNextMember looks the index up, then lets ReadDirect store into the C++ field
 * or, without such a path, sends the value through ReadValue and the member's setter. Nested
 * objects re-enter the same loop through ReadNested, which counts the depth. These steps share
 * mBytes and startIndex, so a value has to be consumed exactly as ProtoWriter emits it, or the
 * bytes after it are taken for indexes. Begin must set both first; the bytes stay the caller's and
 * must outlive the reading.
 */
#include "engine/serializer/ProtoReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <set>
#include <type_traits>

#include "engine/serializer/ClassModel.h"
#include "engine/serializer/DirectMember.h"
#include "engine/serializer/MemberManager.h"
#include "engine/serializer/ProtoWriter.h"
#include "engine/serializer/Serializer.h"
#include "engine/util/TextEncoding.h"
#include "platform/Log.h"

namespace ProtoBuf {
namespace {
// Must equal the writer's end byte. It is tested before the member lookup, so a member with index
// 255 could not be read.
constexpr uint8_t kEndByte = 0xFF;

// The position reported is that of the index byte, not the byte where decoding failed.
std::string Where(const ClassInfo& type, int index, int32_t position) {
  return " at ProtoReader.ReadNextMember(" + type.simpleName + ", index " + std::to_string(index) + ", byte " +
         std::to_string(position) + ")";
}

// A collection that announces more elements than its data holds is damaged. Without this
// check, nested objects at the end of the data would each come out as a new object without
// consuming a byte, and a few hundred hostile bytes could demand millions of objects.
void RequireElementData(bool atEnd, size_t announced, size_t read) {
  if (atEnd)
    throw ProtoException("The data ends after " + std::to_string(read) + " of " + std::to_string(announced) +
                         " collection elements.");
}

// A direct member's value, by the reader's operation for its type.
template <class T>
T ReadScalar(ProtoReader&) {
  // The condition depends on T, so it fails the build only when a type without a specialization
  // below is really used.
  static_assert(sizeof(T) == 0, "no direct decoding for this type");
}
#define PROTOBUF_READ_SCALAR(Kind, Type)          \
  template <>                                     \
  inline Type ReadScalar<Type>(ProtoReader & r) { \
    return r.Read##Kind();                        \
  }
PROTOBUF_DIRECT_SCALARS(PROTOBUF_READ_SCALAR)
#undef PROTOBUF_READ_SCALAR

[[noreturn]] void ThrowShort(size_t wanted, size_t left) {
  throw ProtoException("The data ends early: " + std::to_string(wanted) + " bytes wanted, " + std::to_string(left) +
                       " left.");
}
}  // namespace

// startIndex is an int32, so its casts elsewhere hold only because longer input is refused here.
// The span is kept, not copied.
void ProtoReader::Begin(std::span<const uint8_t> bytes) {
  startIndex = 0;
  mBytes = bytes;
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    platform::Log::Error("The data of " + std::to_string(bytes.size()) + " bytes is too large to be read.");
    mBytes = {};
  }
}

// The outermost object does not pass through ReadNested and so does not count toward the depth
// limit. An end byte at this level stops the reading too, leaving later bytes untouched.
ObjectRef ProtoReader::Read(const ClassInfo& t, std::span<const uint8_t> bytes) {
  Begin(bytes);
  ObjectRef obj = t.Create();
  ReadNextMember(obj);
  return obj;
}

ObjectRef ProtoReader::StreamToObject(const ClassInfo& type) { return ReadNested(type.Create()); }

// Each pass consumes at least the index byte, so the loop ends even when every member fails. An
// exception costs only the member being read, because the catch sits inside the loop.
void ProtoReader::ReadNextMember(const ObjectRef& obj) {
  // The class's members are looked up once per object; a class whose model cannot be built
  // fails member by member below, each failure logged where it happened.
  ClassModel* model = nullptr;
  try {
    model = obj.cls->contract ? MemberManager::GetClassModel(*obj.cls) : nullptr;
  } catch (const std::exception&) {}
  while (!IsReadEnd()) {
    const int32_t position = startIndex;
    const uint8_t index = GetMemberIndex();
    if (index == kEndByte) return;
    try {
      ProtoMemberInfo* known = model ? model->GetMemberInfoByIndex(index) : nullptr;
      // Without a model, or with an index it does not know, the second lookup either finds the
      // member or throws the exception that gets logged.
      ProtoMemberInfo& member = known ? *known : GetProtoMemberInfo(*obj.cls, index);
      // A false result must mean that no byte was taken, since the slower path then reads the same
      // value from the same position.
      if (!ReadDirect(*member.memberInfo, obj.ptr.get())) StreamToMemberInfoValue(obj, member);
    } catch (const std::exception& e) {
      platform::Log::Error(e.what() + Where(*obj.cls, index, position));
    }
  }
}

bool ProtoReader::ReadDirect(const MemberDescriptor& member, void* obj) {
  if (!member.address) return false;
  // Each value is read whole before it is stored, so a member that fails keeps its value.
  return VisitDirect(member.type, member.address(member, obj), [&](auto& field) {
    using T = std::decay_t<decltype(field)>;
    if constexpr (IsOptionalSequence<T>::value) {
      using Seq = typename T::value_type;
      // Only the low 16 bits count, the range the writer allows: 65537 would be read as 1.
      const size_t count = ReadUInt64() & 0xFFFF;
      Seq items;
      items.reserve(std::min(count, Remaining()));  // every element takes at least one byte
      for (size_t i = 0; i < count; ++i) {
        RequireElementData(IsReadEnd(), count, i);
        items.push_back(ReadScalar<typename Seq::value_type>(*this));
      }
      field = std::move(items);
    } else {
      field = ReadScalar<T>(*this);
    }
  });
}

uint8_t ProtoReader::GetMemberIndex() { return ReadByte(); }

ProtoMemberInfo& ProtoReader::GetProtoMemberInfo(const ClassInfo& type, uint8_t index) {
  if (!type.contract) throw ProtoException("Class " + type.simpleName + " has no ProtoContractAttribute.");
  ProtoMemberInfo* member = MemberManager::GetMemberInfo(type, index);
  if (!member)
    throw ProtoException("Class " + type.simpleName + " has no member with index " + std::to_string(index) + ".");
  return *member;
}

// The result points into item_, which the next call overwrites, so callers copy it out at once.
// The length is checked before anything moves, so a short input leaves startIndex where it was.
const uint8_t* ProtoReader::GetItemData(size_t length) {
  if (length > Remaining()) ThrowShort(length, Remaining());
  std::memcpy(item_, mBytes.data() + startIndex, length);
  EndianPacking(item_, length);
  startIndex += static_cast<int32_t>(length);
  return item_;
}

void ProtoReader::EndianPacking(uint8_t* bytes, size_t size) { ProtoWriter::EndianPacking(bytes, size); }

// Only nested objects need the value held now, to let a derived reader merge into it. ReadValue
// finishes before SetValue runs, so a value that throws leaves the member as it was.
void ProtoReader::StreamToMemberInfoValue(const ObjectRef& obj, IProtoMemberInfo& memberInfo) {
  const ProtoType& type = memberInfo.protoType();
  const ProtoValue current = type.kind == ProtoKind::Custom ? memberInfo.GetValue(obj.ptr.get()) : ProtoValue{};
  memberInfo.SetValue(obj.ptr.get(), ReadValue(type, current));
}

ProtoValue ProtoReader::ReadValue(const ProtoType& type, const ProtoValue& current) {
  switch (type.kind) {
    case ProtoKind::Array: return ReadArray(type);
    case ProtoKind::List: return ReadList(type);
    case ProtoKind::Dictionary: return ReadDictionary(type);
    case ProtoKind::Byte: return ProtoValue::Of(ReadByte());
    case ProtoKind::Int16: return ProtoValue::Of(ReadInt16());
    case ProtoKind::Int32: return ProtoValue::Of(ReadInt32());
    case ProtoKind::Int64: return ProtoValue::Of(ReadInt64());
    case ProtoKind::UInt16: return ProtoValue::Of(ReadUInt16());
    case ProtoKind::UInt32: return ProtoValue::Of(ReadUInt32());
    case ProtoKind::UInt64: return ProtoValue::Of(ReadUInt64());
    case ProtoKind::Single: return ProtoValue::Of(ReadSingle());
    case ProtoKind::Double: return ProtoValue::Of(ReadDouble());
    case ProtoKind::Decimal: return ProtoValue::Of(ReadDecimal());
    case ProtoKind::Bool: return ProtoValue::Of(ReadBool());
    case ProtoKind::Char: return ProtoValue::Of(ReadChar());
    case ProtoKind::DateTime: return ProtoValue::Of(ReadDateTime());
    case ProtoKind::String: {
      NullableString text = ReadString();
      // The writer emits an empty text as count 0, so it comes back as absent, not as an empty
      // string.
      return text ? ProtoValue::Of(std::move(*text)) : ProtoValue{};
    }
    case ProtoKind::Object: throw ProtoException("Object type is not supported.");
    case ProtoKind::Custom: return ReadCustomObject(type, current);
    case ProtoKind::NotContract: break;
  }
  throw ProtoException("Class " + type.typeName + " has no ProtoContractAttribute.");
}

uint8_t ProtoReader::ReadByte() {
  if (IsReadEnd()) ThrowShort(1, 0);
  return mBytes[static_cast<size_t>(startIndex++)];
}

// Reads the count byte and steps over all groups before any is decoded, so the position is right
// for the next value whatever the groups hold. With reversed order, bytes 02 02 AC give d[0] = AC
// and d[1] = 02.
ProtoReader::Groups ProtoReader::TakeGroups() {
  const size_t n = ReadByte();
  if (n > Remaining()) ThrowShort(n, Remaining());
  const uint8_t* start = mBytes.data() + startIndex;
  startIndex += static_cast<int32_t>(n);
  const bool reversed = (std::endian::native == std::endian::little) != Serializer::isLittleEndian;
  return Groups{start, n, reversed};
}

// Each group carries 7 bits, lowest first, with the high bit set on all but the last. For 300 the
// groups are AC 02: 0x2C * 1 + 2 * 128 = 300.
uint64_t ProtoReader::ReadUInt64() {
  const Groups d = TakeGroups();
  const size_t n = d.count;
  if (n == 0) return 0;
  if (n == 1) return d[0];
  // Arithmetic wraps at 64 bits, as it does for over-long groups from damaged data.
  uint64_t value = 0;
  uint64_t weight = 1;
  for (size_t i = 0; i + 1 < n; ++i, weight *= 128) value += (d[i] & 0x7Fu) * weight;
  return value + d[n - 1] * weight;
}

// Same groups as ReadUInt64, but a final 00 group marks a negative number: 05 00 is -5, and AC 02
// 00 is -300.
int64_t ProtoReader::ReadInt64() {
  const Groups d = TakeGroups();
  const size_t n = d.count;
  if (n == 0) return 0;
  // Must come before the sign test: a lone 00 is the number zero, not a sign. It also guarantees a
  // magnitude group below once the sign is taken off.
  if (n == 1) return d[0];
  const bool negative = d[n - 1] == 0;
  const size_t groups = negative ? n - 1 : n;
  uint64_t magnitude = 0;
  uint64_t weight = 1;
  for (size_t i = 0; i + 1 < groups; ++i, weight *= 128) magnitude += (d[i] & 0x7Fu) * weight;
  magnitude += d[groups - 1] * weight;
  // Negating in unsigned arithmetic also covers the smallest int64, whose magnitude of 2^63 does
  // not fit a signed value.
  return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
}

// The encoding holds thousandths: 1500 becomes 1.5. ReadDouble does the same with ten-thousandths.
float ProtoReader::ReadSingle() { return static_cast<float>(ReadInt64()) * 0.001f; }

double ProtoReader::ReadDouble() { return static_cast<double>(ReadInt64()) * 0.0001; }

Decimal ProtoReader::ReadDecimal() { return Decimal::FromHundredths(ReadInt64()); }

// Fixed two bytes without a count byte, unlike the packed integers.
uint16_t ProtoReader::ReadGroupOf2() {
  const uint8_t* d = GetItemData(2);
  uint16_t value = 0;
  std::memcpy(&value, d, 2);
  return value;
}

char16_t ProtoReader::ReadChar() { return static_cast<char16_t>(ReadGroupOf2()); }

// Seven two-byte parts, in the order WriteDateTime emits them. All 14 bytes are taken before the
// check, so an impossible date still leaves the position at the next member.
DateTime ProtoReader::ReadDateTime() {
  DateTime t;
  for (uint16_t* part : {&t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second, &t.millisecond})
    *part = ReadGroupOf2();
  if (!t.IsValid()) throw ProtoException("The date-time " + t.ToString() + " does not exist.");
  return t;
}

NullableString ProtoReader::ReadString() {
  const uint64_t count = ReadUInt64();
  if (count == 0) return std::nullopt;
  // Compared as 64-bit numbers before the cast below, so a huge count cannot wrap the position.
  if (count > Remaining()) ThrowShort(count, Remaining());
  const auto* start = reinterpret_cast<const char*>(mBytes.data() + startIndex);
  startIndex += static_cast<int32_t>(count);
  return engine::SanitizeUtf8(std::string_view(start, count));
}

// Arrays and lists share one form, a vector of ProtoValue; the member's setter receives it whole
// or, after a failure, not at all.
ProtoValue ProtoReader::ReadSequence(const ProtoType& type) {
  const size_t count = ReadUInt64() & 0xFFFF;
  std::vector<ProtoValue> items;
  for (size_t i = 0; i < count; ++i) {
    RequireElementData(IsReadEnd(), count, i);
    // A fresh element holds nothing, so nested objects in collections are created new even by the
    // overwriting reader.
    ProtoObject element(type.childTypes[0]);
    StreamToMemberInfoValue(ObjectRef{}, element);
    items.push_back(std::move(element.mObj));
  }
  return ProtoValue::Of(std::move(items));
}

ProtoValue ProtoReader::ReadDictionary(const ProtoType& type) {
  const size_t count = ReadUInt64() & 0xFFFF;
  std::vector<MapEntry> entries;
  std::set<ProtoValue> keys;
  for (size_t i = 0; i < count; ++i) {
    RequireElementData(IsReadEnd(), count, i);
    ProtoObject key(type.childTypes[0]);
    StreamToMemberInfoValue(ObjectRef{}, key);
    ProtoObject value(type.childTypes[1]);
    StreamToMemberInfoValue(ObjectRef{}, value);
    // The set copies the key, so this must precede the moves below. A duplicate drops the whole
    // map, and the pairs not yet read are then taken as member records.
    if (!keys.insert(key.mObj).second) throw ProtoException("An item with the same key has already been added.");
    entries.push_back(MapEntry{std::move(key.mObj), std::move(value.mObj)});
  }
  return ProtoValue::Of(std::move(entries));
}

// The outermost object may have 100 levels below it; the next one throws before depth_ changes.
// The guard lowers depth_ again on return and on an exception alike, so siblings start from the
// same depth.
ObjectRef ProtoReader::ReadNested(ObjectRef obj) {
  if (depth_ >= kMaxDepth) throw ProtoException("Objects are nested deeper than 100 levels.");
  struct DepthGuard {
    int& depth;
    ~DepthGuard() { --depth; }
  } guard{++depth_};
  ReadNextMember(obj);
  return obj;
}

ProtoValue ProtoReader::ReadCustomObject(const ProtoType& type, const ProtoValue&) {
  return ProtoValue::Of(StreamToObject(type.classOf()));
}

}  // namespace ProtoBuf
