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

// The scalar kinds that stand for exactly one C++ type, as (kind, type): the reader's and the
// writer's operations for each are Read<kind> and Write<kind>. Text is one more such kind; it
// is listed apart because an absent text is written as no member at all.
// clang-format off
#define PROTOBUF_DIRECT_VALUES(X)                                            \
  X(Byte, uint8_t) X(Int16, int16_t) X(Int32, int32_t) X(Int64, int64_t)     \
  X(UInt16, uint16_t) X(UInt32, uint32_t) X(UInt64, uint64_t)                \
  X(Single, float) X(Double, double) X(Decimal, Decimal) X(Bool, bool)       \
  X(Char, char16_t) X(DateTime, DateTime)
// clang-format on
#define PROTOBUF_DIRECT_SCALARS(X) PROTOBUF_DIRECT_VALUES(X) X(String, NullableString)

#define PROTOBUF_IS_DIRECT(Kind, Type) || std::is_same_v<T, Type>
template <class T>
inline constexpr bool kDirectScalar = false PROTOBUF_DIRECT_SCALARS(PROTOBUF_IS_DIRECT);
#undef PROTOBUF_IS_DIRECT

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
#define PROTOBUF_VISIT_SCALAR(Kind, Type) \
  case ProtoKind::Kind: visit(*static_cast<Type*>(address)); return true;
    PROTOBUF_DIRECT_SCALARS(PROTOBUF_VISIT_SCALAR)
#undef PROTOBUF_VISIT_SCALAR
    default: return false;
  }
}

template <template <class> class Seq, class Visit>
bool VisitSequence(ProtoKind element, void* address, Visit&& visit) {
  switch (element) {
#define PROTOBUF_VISIT_SEQUENCE(Kind, Type) \
  case ProtoKind::Kind: visit(*static_cast<std::optional<Seq<Type>>*>(address)); return true;
    PROTOBUF_DIRECT_SCALARS(PROTOBUF_VISIT_SEQUENCE)
#undef PROTOBUF_VISIT_SEQUENCE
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
