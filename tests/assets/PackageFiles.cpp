#include "PackageFiles.h"

#include <physfs.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace assets_test {
namespace fs = std::filesystem;

fs::path SourceDir() { return SKEWERS_SOURCE_DIR; }
fs::path PackageDir() { return SKEWERS_PACKAGE_DIR; }
fs::path RenderDir() { return SKEWERS_RENDER_DIR; }

namespace {
std::string LastPhysfsError() { return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()); }

void EnsurePhysfs() {
  if (!PHYSFS_isInit()) PHYSFS_init(nullptr);
}
}  // namespace

Archive::Archive(const std::string& name) : name_(name), mountPoint_("/" + name) {
  EnsurePhysfs();
  const fs::path file = PackageDir() / name;
  open_ = PHYSFS_mount(file.c_str(), mountPoint_.c_str(), 1) != 0;
  if (!open_) error_ = file.string() + ": " + LastPhysfsError();
}

Archive::~Archive() {
  if (open_) PHYSFS_unmount((PackageDir() / name_).c_str());
}

std::set<std::string> Archive::Entries() const {
  std::set<std::string> entries;
  if (!open_) return entries;
  std::function<void(const std::string&)> walk = [&](const std::string& dir) {
    char** names = PHYSFS_enumerateFiles((mountPoint_ + dir).c_str());
    for (char** n = names; n != nullptr && *n != nullptr; ++n) {
      const std::string path = dir.empty() ? *n : dir.substr(1) + "/" + *n;
      PHYSFS_Stat stat;
      PHYSFS_stat((mountPoint_ + "/" + path).c_str(), &stat);
      if (stat.filetype == PHYSFS_FILETYPE_DIRECTORY) {
        walk("/" + path);
      } else {
        entries.insert(path);
      }
    }
    PHYSFS_freeList(names);
  };
  walk("");
  return entries;
}

std::optional<std::string> Archive::Read(const std::string& path) const {
  if (!open_) return std::nullopt;
  PHYSFS_File* file = PHYSFS_openRead((mountPoint_ + "/" + path).c_str());
  if (file == nullptr) return std::nullopt;
  std::string bytes(std::size_t(PHYSFS_fileLength(file)), '\0');
  const PHYSFS_sint64 got = PHYSFS_readBytes(file, bytes.data(), bytes.size());
  PHYSFS_close(file);
  if (got != PHYSFS_sint64(bytes.size())) return std::nullopt;
  return bytes;
}

std::vector<SourceAtlas> SourceAtlases() {
  std::map<std::pair<std::string, std::string>, std::set<std::string>> found;
  const fs::path art = SourceDir() / "assets/art";
  if (!fs::exists(art)) return {};
  for (const auto& entry : fs::recursive_directory_iterator(art)) {
    const fs::path relative = fs::relative(entry.path(), art);
    if (entry.path().extension() != ".svg" || std::distance(relative.begin(), relative.end()) != 3) continue;
    auto part = relative.begin();
    const std::string archive = (part++)->string();
    const std::string atlas = (part++)->string();
    found[{archive, atlas}].insert(entry.path().stem().string());
  }
  std::vector<SourceAtlas> atlases;
  for (auto& [key, sprites] : found) atlases.push_back({key.first, key.second, sprites});
  return atlases;
}

std::set<std::string> SourceStems(const std::string& dir, const std::string& extension) {
  std::set<std::string> stems;
  for (const auto& entry : fs::directory_iterator(SourceDir() / dir)) {
    if (entry.path().extension() == extension) stems.insert(entry.path().stem().string());
  }
  return stems;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::optional<std::string> RunCommand(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string output;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

}  // namespace assets_test
