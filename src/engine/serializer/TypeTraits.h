/*
 * Type() describes a member's declared type, ToValue turns the C++ member into a ProtoValue, and
 * FromValue turns such a value back, so code that works on ProtoType and ProtoValue needs no
 * templates. Collections call the traits of their elements, so a list of lists gives nested
 * childTypes and nested value vectors. A null pointer, string or collection travels as the absent
 * ProtoValue. The encodable types report a value of the wrong type through ThrowValueMismatch.
 */
#pragma once
// How each C++ member type maps to a ProtoType and to and from ProtoValue. A member type
// without a mapping does not compile, so nothing unencodable slips into a registration.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/serializer/Collections.h"
#include "engine/serializer/DateTime.h"
#include "engine/serializer/Decimal.h"
#include "engine/serializer/ProtoException.h"
#include "engine/serializer/ProtoType.h"
#include "engine/serializer/ProtoValue.h"

namespace ProtoBuf {

class ClassInfo;

// The registration of a class; by default its static Class() function (see ClassInfo.h).
template <class C>
const ClassInfo& ClassOf() {
  return C::Class();
}

// Declared without a body, which is what stops an unmapped type at compile time. Enable is the
// slot for the condition of the enum specialization below.
template <class T, class Enable = void>
struct ProtoTraits;

// [[noreturn]] lets the FromValue functions end in this call without a return statement after it.
[[noreturn]] void ThrowValueMismatch(const std::string& typeName);

// A classification without children.
ProtoType PlainType(std::type_index type, const char* name, ProtoKind kind);

// Numbers, bool, the 16-bit character and date-time: stored as themselves.
#define PROTOBUF_SCALAR(CppType, Kind, Name)                                                   \
  template <>                                                                                  \
  struct ProtoTraits<CppType> {                                                                \
    static ProtoType Type() { return PlainType(typeid(CppType), Name, ProtoKind::Kind); }      \
    static ProtoValue ToValue(const CppType& value) { return ProtoValue::Of<CppType>(value); } \
    static CppType FromValue(ProtoValue value) {                                               \
      if (const CppType* v = value.Get<CppType>()) return *v;                                  \
      ThrowValueMismatch(Name);                                                                \
    }                                                                                          \
  };
// Scalars have no absent form: unlike strings, pointers and collections, their FromValue has no
// branch that turns an absent value into an empty result.
PROTOBUF_SCALAR(uint8_t, Byte, "uint8")
PROTOBUF_SCALAR(int16_t, Int16, "int16")
PROTOBUF_SCALAR(int32_t, Int32, "int32")
PROTOBUF_SCALAR(int64_t, Int64, "int64")
PROTOBUF_SCALAR(uint16_t, UInt16, "uint16")
PROTOBUF_SCALAR(uint32_t, UInt32, "uint32")
PROTOBUF_SCALAR(uint64_t, UInt64, "uint64")
PROTOBUF_SCALAR(float, Single, "float32")
PROTOBUF_SCALAR(double, Double, "float64")
PROTOBUF_SCALAR(Decimal, Decimal, "decimal")
PROTOBUF_SCALAR(bool, Bool, "bool")
PROTOBUF_SCALAR(char16_t, Char, "char16")
PROTOBUF_SCALAR(DateTime, DateTime, "DateTime")
#undef PROTOBUF_SCALAR

// Types the writer cannot encode: int8 and enumerations (no contract marker), and the
// universal Object. They hold no value the encoding could carry.
template <class T>
struct UnencodableTraits {
  // The content is dropped here, so the kind from Type() is what tells the writer to refuse the
  // member.
  static ProtoValue ToValue(const T&) { return {}; }
  static T FromValue(ProtoValue) { return T{}; }
};
template <>
struct ProtoTraits<int8_t> : UnencodableTraits<int8_t> {
  static ProtoType Type() { return PlainType(typeid(int8_t), "int8", ProtoKind::NotContract); }
};
// Enumerations share the name "enum" whatever their underlying type; membertype still tells them
// apart.
template <class E>
struct ProtoTraits<E, std::enable_if_t<std::is_enum_v<E>>> : UnencodableTraits<E> {
  static ProtoType Type() { return PlainType(typeid(E), "enum", ProtoKind::NotContract); }
};
template <>
struct ProtoTraits<Object> : UnencodableTraits<Object> {
  static ProtoType Type() { return PlainType(typeid(Object), "Object", ProtoKind::Object); }
};

template <>
struct ProtoTraits<NullableString> {
  static ProtoType Type() { return PlainType(typeid(NullableString), "string", ProtoKind::String); }
  // Tests for presence, not length: an empty text stays a present value, and only a null one
  // becomes absent.
  static ProtoValue ToValue(const NullableString& value) {
    return value ? ProtoValue::Of<std::string>(*value) : ProtoValue{};
  }
  static NullableString FromValue(ProtoValue value) {
    if (value.IsAbsent()) return std::nullopt;
    if (std::string* s = value.Get<std::string>()) return std::move(*s);
    ThrowValueMismatch("string");
  }
};

template <class C>
struct ProtoTraits<std::shared_ptr<C>> {
  static ProtoType Type() {
    ProtoType t = PlainType(typeid(std::shared_ptr<C>), "class", ProtoKind::Custom);
    // Only the function's address is kept. Calling it here could re-enter C::Class() while its
    // static registration is still being built, as with a class that holds a pointer to its own
    // type.
    t.classOf = &ClassOf<C>;
    return t;
  }
  static ProtoValue ToValue(const std::shared_ptr<C>& value) {
    if (!value) return {};
    // The reference shares ownership of the member's object; the object itself is not cloned.
    return ProtoValue::Of<ObjectRef>(ObjectRef{value, &ClassOf<C>()});
  }
  static std::shared_ptr<C> FromValue(ProtoValue value) {
    if (value.IsAbsent()) return nullptr;
    const ObjectRef* ref = value.Get<ObjectRef>();
    // The pointer is untyped here, so the cast below cannot check anything itself. Comparing
    // registration addresses does it instead, and the match is exact: an object registered as a
    // different class is refused, even a derived one.
    if (!ref || ref->cls != &ClassOf<C>()) ThrowValueMismatch("class");
    return std::static_pointer_cast<C>(ref->ptr);
  }
};

// Arrays and lists share their value form; only the declared kind differs.
template <class Seq, class E, ProtoKind K>
struct SequenceTraits {
  static ProtoType Type(const char* name) {
    ProtoType t = PlainType(typeid(std::optional<Seq>), name, K);
    // The child goes in first because the name is built from it:
    // std::optional<std::vector<int32_t>> arrives with the name "List", gets the child "int32",
    // and ends as "List<int32>" with IsList set and IsArray clear.
    t.childTypes.push_back(ProtoTraits<E>::Type());
    t.typeName = std::string(name) + "<" + t.childTypes[0].typeName + ">";
    t.IsArray = K == ProtoKind::Array;
    t.IsList = K == ProtoKind::List;
    return t;
  }
  static ProtoValue ToValue(const std::optional<Seq>& value) {
    // Only a missing collection is absent. An empty one goes on to become a present value with
    // zero items, so FromValue can tell the two apart.
    if (!value) return {};
    std::vector<ProtoValue> items;
    items.reserve(value->size());
    // A null element still takes its place as an absent item, which lets the writer see it and
    // refuse the collection.
    for (const E& item : *value) items.push_back(ProtoTraits<E>::ToValue(item));
    return ProtoValue::Of(std::move(items));
  }
  static std::optional<Seq> FromValue(ProtoValue value) {
    if (value.IsAbsent()) return std::nullopt;
    auto* items = value.Get<std::vector<ProtoValue>>();
    if (!items) ThrowValueMismatch("sequence");
    Seq out;
    out.reserve(items->size());
    // An element that does not fit throws out of the loop, so a partly converted sequence is not
    // returned.
    for (ProtoValue& item : *items) out.push_back(ProtoTraits<E>::FromValue(std::move(item)));
    return out;
  }
};

// The mapping is for the std::optional form; the bare collection type has none here.
template <class E>
struct ProtoTraits<std::optional<Array<E>>> : SequenceTraits<Array<E>, E, ProtoKind::Array> {
  static ProtoType Type() { return SequenceTraits<Array<E>, E, ProtoKind::Array>::Type("Array"); }
};
template <class E>
struct ProtoTraits<std::optional<std::vector<E>>> : SequenceTraits<std::vector<E>, E, ProtoKind::List> {
  static ProtoType Type() { return SequenceTraits<std::vector<E>, E, ProtoKind::List>::Type("List"); }
};

template <class K, class V>
struct ProtoTraits<std::optional<Map<K, V>>> {
  static ProtoType Type() {
    ProtoType t = PlainType(typeid(std::optional<Map<K, V>>), "Map", ProtoKind::Dictionary);
    // Key type at 0, value type at 1; typeName relies on this order, so int32_t keys with
    // NullableString values give "Map<int32, string>".
    t.childTypes.push_back(ProtoTraits<K>::Type());
    t.childTypes.push_back(ProtoTraits<V>::Type());
    t.typeName = "Map<" + t.childTypes[0].typeName + ", " + t.childTypes[1].typeName + ">";
    t.IsDictionary = true;
    return t;
  }
  static ProtoValue ToValue(const std::optional<Map<K, V>>& value) {
    if (!value) return {};
    std::vector<MapEntry> entries;
    entries.reserve(value->Count());
    for (const auto& [k, v] : *value)
      entries.push_back(MapEntry{ProtoTraits<K>::ToValue(k), ProtoTraits<V>::ToValue(v)});
    return ProtoValue::Of(std::move(entries));
  }
  static std::optional<Map<K, V>> FromValue(ProtoValue value) {
    if (value.IsAbsent()) return std::nullopt;
    auto* entries = value.Get<std::vector<MapEntry>>();
    if (!entries) ThrowValueMismatch("map");
    Map<K, V> out;
    // Entries are added in their stored order. Repeated keys are not checked here, so their
    // handling is left to Map::Add.
    for (MapEntry& e : *entries)
      out.Add(ProtoTraits<K>::FromValue(std::move(e.key)), ProtoTraits<V>::FromValue(std::move(e.value)));
    return out;
  }
};

}  // namespace ProtoBuf
