/*
 * Finds the source, package and render folders from paths fixed at compile time, reads archives
 * through libzip, and works out from the asset tree what the archives should hold. An Archive
 * keeps its zip handle from constructor to destructor, and its readers return nothing when the
 * open failed. Most failures come back as empty results for the calling test to report.
 */
#include "PackageFiles.h"

#include <zip.h>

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

Archive::Archive(const std::string& name) : name_(name) {
  const fs::path file = PackageDir() / name;
  int code = 0;
  // ZIP_CHECKCONS adds consistency checks, so a damaged archive can fail here instead of at a
  // later read.
  zip_ = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  open_ = zip_ != nullptr;
  if (!open_) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The message text belongs to the error object, so it is copied into error_ before
    // zip_error_fini releases it.
    error_ = file.string() + ": " + zip_error_strerror(&error);
    zip_error_fini(&error);
  }
}

Archive::~Archive() {
  // The archive is only read, so it is discarded without writing anything back. The handle is null
  // after a failed open.
  if (zip_) zip_discard(zip_);
}

std::set<std::string> Archive::Entries() const {
  std::set<std::string> entries;
  if (!open_) return entries;
  const zip_int64_t count = zip_get_num_entries(zip_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const std::string name = zip_get_name(zip_, i, 0);
    // Names ending in a slash are folder entries, which are left out.
    if (!name.empty() && name.back() != '/') entries.insert(name);
  }
  return entries;
}

std::optional<std::string> Archive::Read(const std::string& path) const {
  if (!open_) return std::nullopt;
  zip_stat_t stat;
  if (zip_stat(zip_, path.c_str(), 0, &stat) != 0) return std::nullopt;
  zip_file_t* file = zip_fopen(zip_, path.c_str(), 0);
  if (file == nullptr) return std::nullopt;
  std::string bytes(std::size_t(stat.size), '\0');
  const zip_int64_t got = zip_fread(file, bytes.data(), bytes.size());
  zip_fclose(file);
  // A failed read gives -1 and a short one gives fewer bytes than the entry's size; both count as
  // no result.
  if (got != zip_int64_t(bytes.size())) return std::nullopt;
  return bytes;
}

std::vector<SourceAtlas> SourceAtlases() {
  std::map<std::pair<std::string, std::string>, std::set<std::string>> found;
  const fs::path art = SourceDir() / "assets/art";
  // Iterating a folder that does not exist would throw, so a missing art folder gives an empty
  // list.
  if (!fs::exists(art)) return {};
  for (const auto& entry : fs::recursive_directory_iterator(art)) {
    const fs::path relative = fs::relative(entry.path(), art);
    // Exactly three path parts are accepted: archive, atlas and file. An SVG lying higher or
    // deeper in the tree is skipped.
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

bool IsMusic(const std::string& clip) {
  // Semicolons around both list and name force a whole-name match: "bg" is not found in ";bgm;",
  // while "bgm" is.
  const std::string list = std::string(";") + SKEWERS_MUSIC_CLIPS + ";";
  return list.find(";" + clip + ";") != std::string::npos;
}

std::string ClipEntry(const std::string& clip) { return "audio/" + clip + (IsMusic(clip) ? ".ogg" : ".wav"); }

std::set<std::string> SourceStems(const std::string& dir, const std::string& extension) {
  std::set<std::string> stems;
  // Subfolders are not entered, and a missing folder throws. The extension is compared with its
  // leading dot.
  for (const auto& entry : fs::directory_iterator(SourceDir() / dir)) {
    if (entry.path().extension() == extension) stems.insert(entry.path().stem().string());
  }
  return stems;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Only a failed open gives nothing; an empty file gives an empty string.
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
  // The pipe has been read to its end before this waits for the command. A non-zero status
  // discards the output already gathered.
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

}  // namespace assets_test
