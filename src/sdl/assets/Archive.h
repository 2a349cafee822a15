#pragma once
// A packed asset archive: a zip file (with or without extension) or a plain folder, read through
// libzip on every platform. It answers for sprite atlases, fonts, audio clips and raw bytes by name:
//
//   atlases/<Atlas>.png + atlases/<Atlas>.json   GetAtlas("<Atlas>")
//   fonts/<Font>.otf (or .ttf)                   LoadFont("<Font>")
//   audio/<clip>.ogg (or .wav)                   LoadAudioClip("<clip>")
//   any path                                     ReadBytes("<path>")
//
// A file that cannot be read (missing, damaged, or declaring more bytes than a file of its kind
// may have) is logged once and remembered, so asking again costs nothing and logs nothing.
//
// Every archive alive is listed by Loaded() in the order it was opened, so the renderer can find
// the game font and the gallery can show every atlas without being told where they are.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sdl/assets/SpriteAtlas.h"
#include "sdl/audio/AudioClip.h"

namespace platform {

class ArchiveSource;

class Archive {
 public:
  // Opens the file or folder (a path in plain or URL form); null with a message naming the archive when it cannot be
  // read.
  static std::shared_ptr<Archive> Open(const std::string& name, const std::string& path, std::string* error);
  // A zip held in memory (downloaded, or under test); null with a message naming the archive.
  static std::shared_ptr<Archive> FromBytes(const std::string& name, std::vector<std::uint8_t> zip, std::string* error);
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

  // What is wrong with a file as the game would read it (an atlas's frame table with its page, a
  // clip, a font, or any file's bytes); "" when nothing is. Nothing is logged: the start-up check
  // says it in its own words.
  std::string Problem(const std::string& file);

  bool Contains(const std::string& file) const;
  // The bytes of a file inside the archive, or none with one log line.
  std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& file) const;
  // Names of the entries of a folder inside the archive, sorted ("" for the top).
  std::vector<std::string> List(const std::string& folder) const;

 private:
  Archive(std::string name, std::string path, std::unique_ptr<ArchiveSource> source);
  // At most `cap` bytes; a failure is remembered with its message.
  std::optional<std::vector<std::uint8_t>> Read(const std::string& file, std::uint64_t cap, std::string* error) const;
  void LogOnce(const std::string& line) const;
  std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& atlasName, std::string* error);
  std::shared_ptr<AudioClip> LoadClip(const std::string& clipName, std::string* error);
  static std::shared_ptr<Archive> Listed(std::shared_ptr<Archive> archive);

  std::string name_;
  std::string path_;
  std::unique_ptr<ArchiveSource> source_;
  mutable std::map<std::string, std::string> failedReads_;
  mutable std::set<std::string> logged_;
  // Null for a name that failed once (with its message): it is not read again.
  std::map<std::string, std::string> failedLoads_;
  std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
};

}  // namespace platform
