/*
 * Opens archives from a folder, a zip file or memory and serves their files through one
 * ArchiveSource. Every file read passes through Read, which applies a size cap and remembers
 * failures by path. The atlas and clip loaders build on it and cache their results, failures
 * included. The public getters add the logging, while Problem uses the same loaders silently, so
 * what it loads successfully is already cached for later use.
 */
#include "sdl/assets/Archive.h"

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"
#include "sdl/assets/ArchiveSource.h"
#include "sdl/assets/UrlPath.h"

namespace platform {

namespace {
// The most bytes a file of each kind may declare: far above what the game ships, far below what
// would stall or exhaust a phone.
constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::uint64_t kMaxFrameTable = 4 * kMiB;
constexpr std::uint64_t kMaxPage = 32 * kMiB;
constexpr std::uint64_t kMaxFont = 32 * kMiB;
constexpr std::uint64_t kMaxClip = 64 * kMiB;
constexpr std::uint64_t kMaxAnyFile = 64 * kMiB;

// Weak pointers let an archive be listed without being kept alive; its owners decide how long it
// lives.
std::vector<std::weak_ptr<Archive>>& OpenArchives() {
  static std::vector<std::weak_ptr<Archive>> archives;
  return archives;
}
}  // namespace

std::shared_ptr<Archive> Archive::Open(const std::string& name, const std::string& given, std::string* error) {
  const std::string path = DecodeUrlPath(given);
  std::string why;
  std::error_code ec;
  std::unique_ptr<ArchiveSource> source;
  // The error_code overload does not throw, so a path that cannot be examined is reported as
  // missing.
  if (!std::filesystem::exists(path, ec)) {
    why = "is missing (" + path + ")";
  } else if (std::filesystem::is_directory(path, ec)) {
    source = OpenFolderSource(path);
  } else if (!(source = OpenZipSource(path, &why))) {
    why = "cannot be read (" + path + "): " + why;
  }
  if (!source) {
    if (error) *error = "archive " + name + " " + why;
    return nullptr;
  }
  // The constructor is private, so make_shared could not reach it.
  return Listed(std::shared_ptr<Archive>(new Archive(name, path, std::move(source))));
}

std::shared_ptr<Archive> Archive::FromBytes(const std::string& name, std::vector<std::uint8_t> zip,
                                            std::string* error) {
  std::string why;
  auto source = OpenZipSource(std::move(zip), &why);
  if (!source) {
    if (error) *error = "archive " + name + " cannot be read: " + why;
    return nullptr;
  }
  return Listed(std::shared_ptr<Archive>(new Archive(name, "", std::move(source))));
}

std::shared_ptr<Archive> Archive::Listed(std::shared_ptr<Archive> archive) {
  auto& open = OpenArchives();
  // Dropping dead entries at each opening keeps the list from growing, and appending keeps it in
  // opening order.
  std::erase_if(open, [](const std::weak_ptr<Archive>& w) { return w.expired(); });
  open.push_back(archive);
  return archive;
}

std::vector<std::shared_ptr<Archive>> Archive::Loaded() {
  std::vector<std::shared_ptr<Archive>> live;
  for (auto& w : OpenArchives())
    if (auto a = w.lock()) live.push_back(std::move(a));
  return live;
}

Archive::Archive(std::string name, std::string path, std::unique_ptr<ArchiveSource> source)
    : name_(std::move(name)), path_(std::move(path)), source_(std::move(source)) {}

// Defined here because destroying the unique_ptr needs the complete ArchiveSource, which the
// header only declares.
Archive::~Archive() = default;

bool Archive::Contains(const std::string& file) const { return source_->IsFile(file); }

std::optional<std::vector<std::uint8_t>> Archive::Read(const std::string& file, std::uint64_t cap,
                                                       std::string* error) const {
  // Failures are keyed by path alone: a file refused under one cap stays refused under a larger
  // one. Successful reads are not kept, so each call reads the bytes again.
  if (auto failed = failedReads_.find(file); failed != failedReads_.end()) {
    *error = failed->second;
    return std::nullopt;
  }
  std::string why;
  // A missing file leaves `why` empty, which selects the "has no" message below.
  auto bytes = source_->IsFile(file) ? source_->Read(file, cap, &why) : std::nullopt;
  if (!bytes) {
    *error = why.empty() ? "archive " + name_ + " has no " + file
                         : "archive " + name_ + ": " + file + " cannot be read: " + why;
    failedReads_[file] = *error;
  }
  return bytes;
}

void Archive::LogOnce(const std::string& line) const {
  // insert reports true only for a line not seen before, so a repeated message is logged once per
  // archive.
  if (logged_.insert(line).second) Log::Error(line);
}

std::optional<std::vector<std::uint8_t>> Archive::ReadBytes(const std::string& file) const {
  std::string error;
  auto bytes = Read(file, kMaxAnyFile, &error);
  if (!bytes) LogOnce(error);
  return bytes;
}

std::vector<std::string> Archive::List(const std::string& folder) const {
  std::vector<std::string> names = source_->List(folder);
  std::sort(names.begin(), names.end());
  return names;
}

std::shared_ptr<SpriteAtlas> Archive::LoadAtlas(const std::string& atlasName, std::string* error) {
  // A stored null counts as a hit too: the earlier message is handed back and nothing is read
  // again.
  if (auto it = atlases_.find(atlasName); it != atlases_.end()) {
    if (!it->second) *error = failedLoads_[atlasName];
    return it->second;
  }
  auto table = Read("atlases/" + atlasName + ".json", kMaxFrameTable, error);
  // The page is read only once the table has been, so the error tells of the first thing that
  // failed.
  auto page = table ? Read("atlases/" + atlasName + ".png", kMaxPage, error) : std::nullopt;
  std::shared_ptr<SpriteAtlas> atlas;
  if (page) atlas = SpriteAtlas::Parse(atlasName, std::string(table->begin(), table->end()), std::move(*page), error);
  if (!atlas) failedLoads_[atlasName] = *error;
  atlases_[atlasName] = atlas;
  return atlas;
}

std::shared_ptr<SpriteAtlas> Archive::GetAtlas(const std::string& atlasName) {
  std::string error;
  auto atlas = LoadAtlas(atlasName, &error);
  if (!atlas) LogOnce(error);
  return atlas;
}

// "Hero.json" gives "Hero"; a bare ".json" or a folder with such a name is left out. Atlases are
// not loaded here, so a listed one may still fail to load.
std::vector<std::string> Archive::AtlasNames() const {
  std::vector<std::string> names;
  const std::string suffix = ".json";
  for (const std::string& entry : List("atlases"))
    if (entry.size() > suffix.size() && entry.ends_with(suffix) && Contains("atlases/" + entry))
      names.push_back(entry.substr(0, entry.size() - suffix.size()));
  return names;
}

std::shared_ptr<const std::vector<std::uint8_t>> Archive::LoadFont(const std::string& fontName) const {
  std::string error;
  // An .otf wins over a .ttf, and an unreadable .otf falls back to the .ttf. Fonts are not cached:
  // each call returns a fresh copy, which the caller should hold on to.
  for (const char* extension : {".otf", ".ttf"})
    if (Contains("fonts/" + fontName + extension))
      if (auto bytes = Read("fonts/" + fontName + extension, kMaxFont, &error))
        return std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
  LogOnce(error.empty() ? "archive " + name_ + " has no font " + fontName : error);
  return nullptr;
}

std::shared_ptr<AudioClip> Archive::LoadClip(const std::string& clipName, std::string* error) {
  if (auto it = clips_.find(clipName); it != clips_.end()) {
    if (!it->second) *error = failedLoads_["audio/" + clipName];
    return it->second;
  }
  std::shared_ptr<AudioClip> clip;
  // When an .ogg exists the .wav is not tried, even if the .ogg fails. With neither present, the
  // message names the .wav.
  if (Contains("audio/" + clipName + ".ogg")) {  // the music, streamed
    if (auto bytes = Read("audio/" + clipName + ".ogg", kMaxClip, error))
      clip = AudioClip::FromOggVorbis(clipName, std::move(*bytes), error);
  } else if (auto bytes = Read("audio/" + clipName + ".wav", kMaxClip, error)) {
    clip = AudioClip::FromWav(clipName, std::move(*bytes), error);
  }
  // The "audio/" prefix keeps a clip's message apart from that of an atlas with the same name, as
  // both share this map.
  if (!clip) failedLoads_["audio/" + clipName] = *error;
  clips_[clipName] = clip;
  return clip;
}

std::shared_ptr<AudioClip> Archive::LoadAudioClip(const std::string& clipName) {
  std::string error;
  auto clip = LoadClip(clipName, &error);
  if (!clip) LogOnce(error);
  return clip;
}

std::string Archive::Problem(const std::string& file) {
  auto stem = [&](const char* folder, const char* extension) -> std::optional<std::string> {
    const std::string prefix = folder, suffix = extension;
    // The name between prefix and suffix must not be empty, so "audio/.wav" is treated as a plain
    // file.
    if (file.size() <= prefix.size() + suffix.size() || !file.starts_with(prefix) || !file.ends_with(suffix))
      return std::nullopt;
    return file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
  };
  std::string error;
  // "atlases/Hero.json" loads the atlas "Hero", so trouble in its page is reported under the
  // table's path.
  if (auto atlas = stem("atlases/", ".json")) return LoadAtlas(*atlas, &error) ? "" : error;
  if (auto clip = stem("audio/", ".wav")) return LoadClip(*clip, &error) ? "" : error;
  // A page without a table belongs to no atlas and falls through to the plain read.
  if (auto page = stem("atlases/", ".png"); page && Contains("atlases/" + *page + ".json"))
    return "";  // read with its table
  return Read(file, file.starts_with("fonts/") ? kMaxFont : kMaxAnyFile, &error) ? "" : error;
}

}  // namespace platform
