#pragma once
// Direct access to a registered field: the writer and the readers reach the member itself,
// typed by its declared kind, instead of boxing every value into a ProtoValue through a
// std::function. Only member types whose kind names exactly one C++ type take this path
// (numbers, bool, char16, date-time, text, and arrays or lists of those); nested objects,
// maps and everything else keep the general path.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/serializer/Collections.h"
#include "engine/serializer/DateTime.h"
#include "engine/serializer/Decimal.h"
#include "engine/serializer/ProtoType.h"

namespace ProtoBuf {

template <class T>
inline constexpr bool kDirectScalar =
    std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> ||
    std::is_same_v<T, int64_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, uint32_t> ||
    std::is_same_v<T, uint64_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, Decimal> || std::is_same_v<T, bool> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, DateTime> || std::is_same_v<T, NullableString>;

template <class T>
struct DirectType : std::bool_constant<kDirectScalar<T>> {};
template <class E>
struct DirectType<std::optional<Array<E>>> : std::bool_constant<kDirectScalar<E>> {};
template <class E>
struct DirectType<std::optional<std::vector<E>>> : std::bool_constant<kDirectScalar<E>> {};

// An array or list member, as the direct path holds it.
template <class T>
struct IsOptionalSequence : std::false_type {};
template <class E>
struct IsOptionalSequence<std::optional<Array<E>>> : std::true_type {};
template <class E>
struct IsOptionalSequence<std::optional<std::vector<E>>> : std::true_type {};

// Calls visit with the member at address as the one C++ type its scalar kind stands for;
// false for a kind without one.
template <class Visit>
bool VisitScalar(ProtoKind kind, void* address, Visit&& visit) {
  switch (kind) {
    case ProtoKind::Byte: visit(*static_cast<uint8_t*>(address)); return true;
    case ProtoKind::Int16: visit(*static_cast<int16_t*>(address)); return true;
    case ProtoKind::Int32: visit(*static_cast<int32_t*>(address)); return true;
    case ProtoKind::Int64: visit(*static_cast<int64_t*>(address)); return true;
    case ProtoKind::UInt16: visit(*static_cast<uint16_t*>(address)); return true;
    case ProtoKind::UInt32: visit(*static_cast<uint32_t*>(address)); return true;
    case ProtoKind::UInt64: visit(*static_cast<uint64_t*>(address)); return true;
    case ProtoKind::Single: visit(*static_cast<float*>(address)); return true;
    case ProtoKind::Double: visit(*static_cast<double*>(address)); return true;
    case ProtoKind::Decimal: visit(*static_cast<Decimal*>(address)); return true;
    case ProtoKind::Bool: visit(*static_cast<bool*>(address)); return true;
    case ProtoKind::Char: visit(*static_cast<char16_t*>(address)); return true;
    case ProtoKind::DateTime: visit(*static_cast<DateTime*>(address)); return true;
    case ProtoKind::String: visit(*static_cast<NullableString*>(address)); return true;
    default: return false;
  }
}

template <template <class> class Seq, class Visit>
bool VisitSequence(ProtoKind element, void* address, Visit&& visit) {
  switch (element) {
#define PROTOBUF_DIRECT_SEQ(Kind, E) \
  case ProtoKind::Kind: visit(*static_cast<std::optional<Seq<E>>*>(address)); return true;
    PROTOBUF_DIRECT_SEQ(Byte, uint8_t)
    PROTOBUF_DIRECT_SEQ(Int16, int16_t)
    PROTOBUF_DIRECT_SEQ(Int32, int32_t)
    PROTOBUF_DIRECT_SEQ(Int64, int64_t)
    PROTOBUF_DIRECT_SEQ(UInt16, uint16_t)
    PROTOBUF_DIRECT_SEQ(UInt32, uint32_t)
    PROTOBUF_DIRECT_SEQ(UInt64, uint64_t)
    PROTOBUF_DIRECT_SEQ(Single, float)
    PROTOBUF_DIRECT_SEQ(Double, double)
    PROTOBUF_DIRECT_SEQ(Decimal, Decimal)
    PROTOBUF_DIRECT_SEQ(Bool, bool)
    PROTOBUF_DIRECT_SEQ(Char, char16_t)
    PROTOBUF_DIRECT_SEQ(DateTime, DateTime)
    PROTOBUF_DIRECT_SEQ(String, NullableString)
#undef PROTOBUF_DIRECT_SEQ
    default: return false;
  }
}

template <class E>
using StdVector = std::vector<E>;

// Calls visit with the member at address as its declared C++ type; false when the type has no
// direct path (the caller then takes the general one).
template <class Visit>
bool VisitDirect(const ProtoType& type, void* address, Visit&& visit) {
  switch (type.kind) {
    case ProtoKind::Array: return VisitSequence<Array>(type.childTypes[0].kind, address, visit);
    case ProtoKind::List: return VisitSequence<StdVector>(type.childTypes[0].kind, address, visit);
    default: return VisitScalar(type.kind, address, visit);
  }
}

}  // namespace ProtoBuf
