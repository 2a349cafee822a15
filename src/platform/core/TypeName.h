#pragma once
// The name of a class as its source spells it, without its namespaces ("QX03GameItem"), for
// log lines and object names.
#include <string>
#include <typeinfo>

namespace platform {

std::string SimpleTypeName(const std::type_info& type);

}  // namespace platform
