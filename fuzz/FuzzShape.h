/*
 * Describes one struct to the serializer through a static table that pairs each field name with a
 * member pointer and a member number, 0 to 18. The struct refers to itself through `child` and
 * `children`, so decoded input can form a tree. The fuzz target in reader.cpp decodes bytes into
 * it, overwrites it with the same bytes and serializes the result.
 */
#pragma once
// A contract class with every declared kind, itself nested, so fuzz input reaches every
// reader path, collections of objects and deep nesting included.
#include <memory>
#include <optional>
#include <vector>

#include "engine/serializer/ClassInfo.h"
#include "engine/serializer/Collections.h"

struct FuzzShape {
  static const ProtoBuf::ClassInfo& Class() {
    using ProtoBuf::ProtoMemberAttribute;
    // Built on the first call and shared by later ones. A new member needs a Field line here with
    // its own number, or the table does not know it.
    static const ProtoBuf::ClassInfo info =
        ProtoBuf::ClassInfo::Of<FuzzShape>("FuzzShape", ProtoBuf::ProtoContractAttribute())
            .Field("u8", &FuzzShape::u8, ProtoMemberAttribute(0))
            .Field("i16", &FuzzShape::i16, ProtoMemberAttribute(1))
            .Field("i32", &FuzzShape::i32, ProtoMemberAttribute(2))
            .Field("i64", &FuzzShape::i64, ProtoMemberAttribute(3))
            .Field("u16", &FuzzShape::u16, ProtoMemberAttribute(4))
            .Field("u32", &FuzzShape::u32, ProtoMemberAttribute(5))
            .Field("u64", &FuzzShape::u64, ProtoMemberAttribute(6))
            .Field("f32", &FuzzShape::f32, ProtoMemberAttribute(7))
            .Field("f64", &FuzzShape::f64, ProtoMemberAttribute(8))
            .Field("money", &FuzzShape::money, ProtoMemberAttribute(9))
            .Field("flag", &FuzzShape::flag, ProtoMemberAttribute(10))
            .Field("letter", &FuzzShape::letter, ProtoMemberAttribute(11))
            .Field("when", &FuzzShape::when, ProtoMemberAttribute(12))
            .Field("text", &FuzzShape::text, ProtoMemberAttribute(13))
            .Field("child", &FuzzShape::child, ProtoMemberAttribute(14))
            .Field("children", &FuzzShape::children, ProtoMemberAttribute(15))
            .Field("counts", &FuzzShape::counts, ProtoMemberAttribute(16))
            .Field("numbers", &FuzzShape::numbers, ProtoMemberAttribute(17))
            .Field("nested", &FuzzShape::nested, ProtoMemberAttribute(18))
            .Build();
    return info;
  }

  uint8_t u8 = 0;
  int16_t i16 = 0;
  int32_t i32 = 0;
  int64_t i64 = 0;
  uint16_t u16 = 0;
  uint32_t u32 = 0;
  uint64_t u64 = 0;
  float f32 = 0;
  double f64 = 0;
  ProtoBuf::Decimal money;
  bool flag = false;
  char16_t letter = 0;
  ProtoBuf::DateTime when;
  ProtoBuf::NullableString text;
  // A pointer because a struct cannot hold itself by value; null ends the chain.
  std::shared_ptr<FuzzShape> child;
  std::optional<std::vector<std::shared_ptr<FuzzShape>>> children;
  std::optional<ProtoBuf::Map<ProtoBuf::NullableString, int64_t>> counts;
  std::optional<ProtoBuf::Array<double>> numbers;
  // Optional at both levels, so an absent outer list, an absent inner list and an empty inner list
  // stay three different values.
  std::optional<std::vector<std::optional<std::vector<uint8_t>>>> nested;
};
