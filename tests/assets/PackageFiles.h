#pragma once
// What the asset tests read: the archives and loose files in the package folder, and the sources
// in assets/ that say what those should hold.
#include <zip.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace assets_test {

std::filesystem::path SourceDir();
std::filesystem::path PackageDir();
std::filesystem::path RenderDir();  // every sprite as rendered from its SVG

// One archive of the package folder, opened with libzip (as the game reads it) while alive.
class Archive {
 public:
  explicit Archive(const std::string& name);
  ~Archive();
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  bool IsOpen() const { return open_; }
  const std::string& Error() const { return error_; }
  std::set<std::string> Entries() const;  // every file, by its path inside the archive
  std::optional<std::string> Read(const std::string& path) const;

 private:
  std::string name_;
  zip_t* zip_ = nullptr;
  bool open_ = false;
  std::string error_;
};

// An atlas folder of assets/art/<archive>/<atlas>/ with the names of its sprites.
struct SourceAtlas {
  std::string archive;  // "Resources" for the loose atlases
  std::string atlas;
  std::set<std::string> sprites;
};
std::vector<SourceAtlas> SourceAtlases();

// Stems of the files with `extension` in `dir` of the source tree, e.g. ("assets/sounds", ".notes").
std::set<std::string> SourceStems(const std::string& dir, const std::string& extension);

// Whether a clip of assets/sounds is music, kept in the archive as Ogg Vorbis (else WAV).
bool IsMusic(const std::string& clip);
// Its entry in the archive "sound": audio/<clip>.ogg or audio/<clip>.wav.
std::string ClipEntry(const std::string& clip);

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Runs a command and returns its standard output, or nothing when it fails.
std::optional<std::string> RunCommand(const std::string& command);

}  // namespace assets_test
