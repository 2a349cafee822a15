/*
 * Declares plain structs whose static Class() returns their registration, defined in
 * TestContracts.cpp. Their members have initial values, so a member that was not read back can be
 * told from one that was, provided the test sets something else. A new member needs a registration
 * there as well as a declaration here.
 */
#pragma once
// Small contract classes that exercise every declared kind of the serializer.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/serializer/ClassInfo.h"
#include "engine/serializer/Collections.h"

namespace enginetest {

struct Leaf {
  static const ProtoBuf::ClassInfo& Class();
  int32_t value = 0;
  ProtoBuf::NullableString label;
};

struct Texts {
  static const ProtoBuf::ClassInfo& Class();
  ProtoBuf::NullableString first;
  ProtoBuf::NullableString second;
};

// A collection can be absent, empty or filled, and the optional keeps the first two apart. The
// elements of leaves and names, and the keys of scores, can be null themselves.
struct Holder {
  static const ProtoBuf::ClassInfo& Class();
  int32_t tail = 0;
  std::shared_ptr<Leaf> leaf;
  std::optional<std::vector<std::shared_ptr<Leaf>>> leaves;
  std::optional<ProtoBuf::Map<ProtoBuf::NullableString, int32_t>> scores;
  std::optional<ProtoBuf::Array<int16_t>> numbers;
  std::optional<std::vector<ProtoBuf::NullableString>> names;
};

// Every scalar kind once, for round trips through a whole object.
struct Scalars {
  static const ProtoBuf::ClassInfo& Class();
  uint8_t u8 = 0;
  int16_t i16 = 0;
  int64_t i64 = 0;
  uint16_t u16 = 0;
  uint32_t u32 = 0;
  uint64_t u64 = 0;
  float f32 = 0;
  double f64 = 0;
  ProtoBuf::Decimal money;
  bool flag = false;
  char16_t letter = u'\0';
  ProtoBuf::DateTime when;
};

// Registrations the framework must refuse.
struct WideIndex {
  static const ProtoBuf::ClassInfo& Class();
  int32_t x = 0;
};
// Two members of the same type, so nothing but the shared number is irregular.
struct TwiceIndexed {
  static const ProtoBuf::ClassInfo& Class();
  int32_t a = 0;
  int32_t b = 0;
};
struct Loose {
  static const ProtoBuf::ClassInfo& Class();
  ProtoBuf::Object anything;
};
struct Unmarked {
  static const ProtoBuf::ClassInfo& Class();
  int32_t x = 0;
};

}  // namespace enginetest
