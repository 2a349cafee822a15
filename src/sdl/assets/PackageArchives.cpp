#include "sdl/assets/PackageArchives.h"

#include <nlohmann/json.hpp>

#include "sdl/assets/Archive.h"

namespace platform {
namespace {
// What is wrong with an open package archive: its manifest lists every file the game reads from
// it, and each must be there and read as the game would read it. "" when nothing is.
std::string ContentProblem(Archive& archive) {
  const std::string prefix = "archive " + archive.name();
  if (!archive.Contains(kManifest)) return prefix + " has no " + kManifest;
  const auto bytes = archive.ReadBytes(kManifest);
  const auto manifest = bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false) : nlohmann::json();
  const auto entries = manifest.is_object() ? manifest.find("entries") : manifest.end();
  if (!manifest.is_object() || entries == manifest.end() || !entries->is_array())
    return prefix + ": " + kManifest + " does not list the archive's entries";
  // The manifest names its archive: a swapped or misnamed file is found here, not by a missing art.
  if (const auto named = manifest.find("archive"); named != manifest.end() && *named != archive.name())
    return prefix + ": " + kManifest + " is the manifest of archive " +
           (named->is_string() ? named->get<std::string>() : named->dump());
  for (const auto& entry : *entries) {
    if (!entry.is_string()) return prefix + ": " + kManifest + " lists an entry that is not a file name";
    if (std::string why = archive.Problem(entry.get<std::string>()); !why.empty())
      return why.starts_with(prefix) ? why : prefix + ": " + why;
  }
  return "";
}
}  // namespace

bool CheckPackageArchives(const std::string& packageDir, std::string* message) {
  for (const char* name : kPackageArchives) {
    std::string error;
    auto archive = Archive::Open(name, packageDir + name, &error);
    if (archive) error = ContentProblem(*archive);
    if (!error.empty()) {
      if (message) *message = error;
      return false;
    }
  }
  return true;
}

}  // namespace platform
