#pragma once
// Object to bytes and back for contract classes (see ClassInfo.h for how a class registers).
//
// Format, per member in the writer's order (descending index): one index byte, then the value
// by declared type. Integers are length-prefixed base-128 groups, most significant group first
// (a leading 0x00 marks a negative value); float32 is stored as value×1000, float64 as
// value×10000, decimal as value×100, each truncated to an integer. Texts and collections start
// with their count; nested objects end with 0xFF. Absent values write nothing and give up
// their index byte. The reader accepts members in any order.
//
// Serialize throws ProtoException for everything that could not be read back (see
// ProtoWriter.h); Deserialize and Overwrite never throw for bad data, they log.
#include <memory>
#include <span>

#include "engine/io/Bytes.h"
#include "engine/serializer/ClassInfo.h"
#include "engine/serializer/ProtoValue.h"

namespace ProtoBuf {

class Serializer {
 public:
  // The byte order packed groups are stored in; false, so little-endian hosts reverse them.
  static inline bool isLittleEndian = false;

  // Zero bytes for an absent object.
  static engine::Bytes Serialize(const ObjectRef& t);
  template <class T>
  static engine::Bytes Serialize(const std::shared_ptr<T>& t) {
    return Serialize(ObjectRef{t, &ClassOf<T>()});
  }
  template <class T>
  static engine::Bytes Serialize(const T& t) {
    // The writer only reads the object; the reference does not own it.
    return Serialize(ObjectRef{std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<T*>(&t)), &ClassOf<T>()});
  }

  static ObjectRef Deserialize(const ClassInfo& t, std::span<const uint8_t> data);
  template <class T>
  static std::shared_ptr<T> Deserialize(std::span<const uint8_t> data) {
    return std::static_pointer_cast<T>(Deserialize(ClassOf<T>(), data).ptr);
  }

  // Merges data into the object; an absent object is a ProtoException.
  static void Overwrite(const ObjectRef& obj, std::span<const uint8_t> data);
  template <class T>
  static void Overwrite(T& obj, std::span<const uint8_t> data) {
    Overwrite(ObjectRef{std::shared_ptr<void>(std::shared_ptr<void>(), &obj), &ClassOf<T>()}, data);
  }
};

}  // namespace ProtoBuf
