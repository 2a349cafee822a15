/*
 * Compares values so they can serve as std::set keys: different alternatives order by their
 * position in the variant, map entries by key, then value.
 */
#include "engine/serializer/ProtoValue.h"

#include <tuple>

namespace ProtoBuf {

bool operator==(const ProtoValue& a, const ProtoValue& b) { return a.v == b.v; }
bool operator<(const ProtoValue& a, const ProtoValue& b) { return a.v < b.v; }
bool operator==(const MapEntry& a, const MapEntry& b) { return a.key == b.key && a.value == b.value; }
bool operator<(const MapEntry& a, const MapEntry& b) {
  if (a.key < b.key) return true;
  if (b.key < a.key) return false;
  return a.value < b.value;
}

}  // namespace ProtoBuf
