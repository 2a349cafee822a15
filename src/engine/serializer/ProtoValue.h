#pragma once
// A member's value in a form the writer and readers handle without knowing the C++ type.
// Absent (std::monostate) is the null of text, collections and nested objects.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/serializer/DateTime.h"
#include "engine/serializer/Decimal.h"

namespace ProtoBuf {

class ClassInfo;

// A nested object: shared ownership, as the row objects of a table are shared.
struct ObjectRef {
  std::shared_ptr<void> ptr;
  const ClassInfo* cls = nullptr;

  explicit operator bool() const { return ptr != nullptr; }
  // Objects are compared by identity, as map keys of reference type are.
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.ptr == b.ptr; }
  friend bool operator<(const ObjectRef& a, const ObjectRef& b) { return a.ptr < b.ptr; }
};

struct MapEntry;

struct ProtoValue {
  using Storage = std::variant<std::monostate, uint8_t, int16_t, int32_t, int64_t, uint16_t, uint32_t, uint64_t, float,
                               double, Decimal, bool, char16_t, DateTime, std::string, ObjectRef,
                               std::vector<ProtoValue>, std::vector<MapEntry>>;
  Storage v;

  template <class T>
  static ProtoValue Of(T value);
  bool IsAbsent() const { return std::holds_alternative<std::monostate>(v); }
  template <class T>
  const T* Get() const {
    return std::get_if<T>(&v);
  }
  template <class T>
  T* Get() {
    return std::get_if<T>(&v);
  }
};

struct MapEntry {
  ProtoValue key;
  ProtoValue value;
};

// Defined once MapEntry is complete, since building a value may destroy a vector of entries.
template <class T>
ProtoValue ProtoValue::Of(T value) {
  return ProtoValue{Storage(std::in_place_type<T>, std::move(value))};
}

bool operator==(const ProtoValue& a, const ProtoValue& b);
bool operator<(const ProtoValue& a, const ProtoValue& b);
bool operator==(const MapEntry& a, const MapEntry& b);
bool operator<(const MapEntry& a, const MapEntry& b);

}  // namespace ProtoBuf
