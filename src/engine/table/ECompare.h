#pragma once
#include <cstdint>

namespace engine {

// The relation a row's field value must have to the given value. Any other value of the
// type matches no row.
enum class ECompare : int32_t {
  GREATER_THAN = 0,
  LESS_THAN = 1,
  GREATER_THAN_OR_EQUAL = 2,
  LESS_THAN_OR_EQUAL = 3,
  EQUAL = 4,
};

// order: below zero when the field value is less than the given one, zero when equal.
constexpr bool Matches(int order, ECompare eCompare) {
  switch (eCompare) {
    case ECompare::GREATER_THAN: return order > 0;
    case ECompare::LESS_THAN: return order < 0;
    case ECompare::GREATER_THAN_OR_EQUAL: return order >= 0;
    case ECompare::LESS_THAN_OR_EQUAL: return order <= 0;
    case ECompare::EQUAL: return order == 0;
  }
  return false;
}

}  // namespace engine
