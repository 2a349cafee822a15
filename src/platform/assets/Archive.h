#pragma once
// A packed asset archive: a zip file (with or without extension) or a plain folder, read through
// PhysicsFS. It answers for sprite atlases, fonts, audio clips and raw bytes by name:
//
//   atlases/<Atlas>.png + atlases/<Atlas>.json   GetAtlas("<Atlas>")
//   fonts/<Font>.otf (or .ttf)                   LoadFont("<Font>")
//   audio/<clip>.wav                             LoadAudioClip("<clip>")
//   any path                                     ReadBytes("<path>")
//
// Every archive alive is listed by Loaded() in the order it was opened, so the renderer can find
// the game font and the gallery can show every atlas without being told where they are.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/SpriteAtlas.h"
#include "platform/audio/AudioClip.h"

namespace platform {

struct PhysfsMount;

class Archive {
 public:
  // Mounts the file or folder; null with a message naming the archive when it cannot be read.
  static std::shared_ptr<Archive> Open(const std::string& name, const std::string& path, std::string* error);
  // Every archive still open, in the order they were opened.
  static std::vector<std::shared_ptr<Archive>> Loaded();

  ~Archive();
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }

  // The atlas of that name (read once, then shared), or null with one log line.
  std::shared_ptr<SpriteAtlas> GetAtlas(const std::string& atlasName);
  // Names of every atlas the archive holds, sorted.
  std::vector<std::string> AtlasNames() const;
  // The bytes of a font file, or null with one log line.
  std::shared_ptr<const std::vector<std::uint8_t>> LoadFont(const std::string& fontName) const;
  // A clip (read once, then shared), or null with one log line.
  std::shared_ptr<AudioClip> LoadAudioClip(const std::string& clipName);

  bool Contains(const std::string& file) const;
  // The bytes of a file inside the archive, or none with one log line.
  std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& file) const;
  // Names of the entries of a folder inside the archive, sorted ("" for the top).
  std::vector<std::string> List(const std::string& folder) const;

 private:
  Archive(std::string name, std::string path, std::shared_ptr<PhysfsMount> mount);
  std::string Inside(const std::string& file) const;
  std::optional<std::vector<std::uint8_t>> Read(const std::string& file, std::string* error) const;

  std::string name_;
  std::string path_;
  std::shared_ptr<PhysfsMount> mount_;
  std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
};

}  // namespace platform
