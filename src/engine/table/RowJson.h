#pragma once
// A registered object as JSON text: one object with every public property that can be read
// and written, then every public field, each under its own name, members marked
// JosnNonSerializedAttribute left out. Nested objects, lists and maps are mapped the same way
// (map keys as text). Nesting deeper than 100 levels throws std::runtime_error
// "Max allowed object depth reached while trying to export from type <class>".
#include <string>

#include "engine/serializer/ClassInfo.h"

namespace engine {

std::string RowJson(const ProtoBuf::ClassInfo& type, const void* obj);

}  // namespace engine
