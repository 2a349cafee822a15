/*
 * Demangles a type's runtime name through the C++ ABI library, falls back to the raw name on
 * failure, and keeps what follows the last "::".
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace platform {

std::string SimpleTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  const size_t cut = full.rfind("::");
  return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace platform
