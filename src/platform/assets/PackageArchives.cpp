/*
 * Opens the listed archives in turn, stopping at the first failure.
 */
#include "platform/assets/PackageArchives.h"

#include "platform/assets/Archive.h"

namespace platform {

bool CheckPackageArchives(const std::string& packageDir, std::string* message) {
  for (const char* name : kPackageArchives) {
    std::string error;
    // Plain concatenation: packageDir must already end in a separator.
    if (!Archive::Open(name, packageDir + name, &error)) {
      if (message) *message = error;
      return false;
    }
  }
  return true;
}

}  // namespace platform
