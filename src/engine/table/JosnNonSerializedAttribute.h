#pragma once
// Leaves a row member out of the row's JSON text (MTableRow::ToString); nothing else.
// Given as an attribute of the member's line in the class registration.
#include "engine/serializer/Attributes.h"

namespace engine {
using ProtoBuf::JosnNonSerializedAttribute;
}  // namespace engine
