/*
 * Reads game assets from folders or archive files through PhysicsFS, each source mounted at its
 * own point in the virtual file tree. Open resolves the path and gets a mount, new or shared; the
 * loaders then go through Read, which turns a virtual file into bytes. Atlases and audio clips are
 * cached per archive, while fonts and raw bytes are read anew on each call. The global tables hold
 * weak pointers only, so the archives themselves decide how long a mount lasts.
 */
#include "platform/assets/Archive.h"

#include <physfs.h>

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"

namespace platform {

// One PhysicsFS mount of a file or folder. PhysicsFS mounts a path only once, so archives opened
// from the same path share the mount; the last one to close unmounts it.
struct PhysfsMount {
  std::string source;
  // Virtual folder under which the source's files appear.
  std::string point;
  ~PhysfsMount() { PHYSFS_unmount(source.c_str()); }
};

namespace {
std::string LastPhysfsError() { return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()); }

// A function-local static is created on first use, so opening an archive does not depend on the
// order in which globals are initialised.
std::vector<std::weak_ptr<Archive>>& OpenArchives() {
  static std::vector<std::weak_ptr<Archive>> archives;
  return archives;
}

std::map<std::string, std::weak_ptr<PhysfsMount>>& Mounts() {
  static std::map<std::string, std::weak_ptr<PhysfsMount>> mounts;
  return mounts;
}

// Needs a non-null error, which is written only on failure. PhysicsFS is started by the first
// mount.
std::shared_ptr<PhysfsMount> MountSource(const std::string& source, std::string* error) {
  if (!PHYSFS_isInit() && !PHYSFS_init(nullptr)) {
    *error = "PhysicsFS does not start: " + LastPhysfsError();
    return nullptr;
  }
  // A source whose archives have all closed leaves an expired entry; lock() then gives null and a
  // new mount is made.
  if (auto shared = Mounts()[source].lock()) return shared;
  static int counter = 0;
  auto mount = std::make_shared<PhysfsMount>();
  mount->source = source;
  // The counter only grows: a source mounted first at /mount1 may come back as /mount2 after being
  // closed. Separate points keep equal file names in two archives apart.
  mount->point = "/mount" + std::to_string(++counter);
  if (!PHYSFS_mount(source.c_str(), mount->point.c_str(), 1)) {
    *error = LastPhysfsError();
    mount->source.clear();  // nothing to unmount
    return nullptr;
  }
  Mounts()[source] = mount;
  return mount;
}
}  // namespace

std::shared_ptr<Archive> Archive::Open(const std::string& name, const std::string& path, std::string* error) {
  std::string why;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    why = "is missing (" + path + ")";
  } else {
    // Different spellings of one path, such as "data/../a.zip" and "a.zip", become the same key
    // and so share a mount.
    const std::string source = std::filesystem::weakly_canonical(path, ec).string();
    if (auto mount = MountSource(source, &why)) {
      auto archive = std::shared_ptr<Archive>(new Archive(name, path, std::move(mount)));
      auto& open = OpenArchives();
      // Drops entries of closed archives here, so the list does not grow with every reopening.
      std::erase_if(open, [](const std::weak_ptr<Archive>& w) { return w.expired(); });
      open.push_back(archive);
      return archive;
    }
    why = "cannot be read (" + path + "): " + why;
  }
  if (error) *error = "archive " + name + " " + why;
  return nullptr;
}

std::vector<std::shared_ptr<Archive>> Archive::Loaded() {
  std::vector<std::shared_ptr<Archive>> live;
  for (auto& w : OpenArchives())
    if (auto a = w.lock()) live.push_back(std::move(a));
  return live;
}

Archive::Archive(std::string name, std::string path, std::shared_ptr<PhysfsMount> mount)
    : name_(std::move(name)), path_(std::move(path)), mount_(std::move(mount)) {}

Archive::~Archive() = default;

// An empty name gives the archive's root, which lets List("") enumerate the top level.
std::string Archive::Inside(const std::string& file) const {
  return file.empty() ? mount_->point : mount_->point + "/" + file;
}

// A folder of that name does not count.
bool Archive::Contains(const std::string& file) const {
  PHYSFS_Stat stat;
  return PHYSFS_stat(Inside(file).c_str(), &stat) && stat.filetype == PHYSFS_FILETYPE_REGULAR;
}

// Returns the whole file or nothing; error must not be null. It does not log, so callers can add
// context or try another file first.
std::optional<std::vector<std::uint8_t>> Archive::Read(const std::string& file, std::string* error) const {
  PHYSFS_File* handle = PHYSFS_openRead(Inside(file).c_str());
  if (!handle) {
    *error = "archive " + name_ + " has no " + file;
    return std::nullopt;
  }
  const PHYSFS_sint64 length = PHYSFS_fileLength(handle);
  // PhysicsFS reports an unknown length as -1. The buffer is then empty and the check below fails
  // the read, whereas a real empty file has length 0 and succeeds with no bytes.
  std::vector<std::uint8_t> bytes(length > 0 ? static_cast<size_t>(length) : 0);
  const PHYSFS_sint64 got = bytes.empty() ? 0 : PHYSFS_readBytes(handle, bytes.data(), bytes.size());
  PHYSFS_close(handle);
  if (length < 0 || got != length) {
    *error = "archive " + name_ + ": " + file + " cannot be read: " + LastPhysfsError();
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::vector<std::uint8_t>> Archive::ReadBytes(const std::string& file) const {
  std::string error;
  auto bytes = Read(file, &error);
  if (!bytes) Log::Error(error);
  return bytes;
}

// Gives the direct entries of the folder, subfolders included, sorted so that the order does not
// depend on how the archive stores them.
std::vector<std::string> Archive::List(const std::string& folder) const {
  std::vector<std::string> names;
  char** list = PHYSFS_enumerateFiles(Inside(folder).c_str());
  if (!list) return names;
  for (char** entry = list; *entry; ++entry) names.emplace_back(*entry);
  PHYSFS_freeList(list);
  std::sort(names.begin(), names.end());
  return names;
}

std::shared_ptr<SpriteAtlas> Archive::GetAtlas(const std::string& atlasName) {
  if (auto it = atlases_.find(atlasName); it != atlases_.end()) return it->second;
  std::string error;
  auto table = Read("atlases/" + atlasName + ".json", &error);
  // The page is read only once the table was found, so a page below implies a table, and error
  // holds the first failure.
  auto page = table ? Read("atlases/" + atlasName + ".png", &error) : std::nullopt;
  std::shared_ptr<SpriteAtlas> atlas;
  if (page) atlas = SpriteAtlas::Parse(atlasName, std::string(table->begin(), table->end()), std::move(*page), &error);
  if (!atlas) {
    Log::Error(error);
    return nullptr;
  }
  // Only successes are cached; a failed atlas is read and logged again on the next request.
  atlases_[atlasName] = atlas;
  return atlas;
}

std::vector<std::string> Archive::AtlasNames() const {
  std::vector<std::string> names;
  const std::string suffix = ".json";
  // "menu.json" gives "menu"; a file called just ".json" is left out, as its name would be empty.
  for (const std::string& entry : List("atlases"))
    if (entry.size() > suffix.size() && entry.ends_with(suffix)) names.push_back(entry.substr(0, entry.size() - suffix.size()));
  return names;
}

std::shared_ptr<const std::vector<std::uint8_t>> Archive::LoadFont(const std::string& fontName) const {
  std::string error;
  // The .otf file is preferred. If it exists but cannot be read, .ttf is still tried, and the
  // error is logged only when neither gives bytes.
  for (const char* extension : {".otf", ".ttf"})
    if (Contains("fonts/" + fontName + extension))
      if (auto bytes = Read("fonts/" + fontName + extension, &error))
        return std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
  Log::Error(error.empty() ? "archive " + name_ + " has no font " + fontName : error);
  return nullptr;
}

std::shared_ptr<AudioClip> Archive::LoadAudioClip(const std::string& clipName) {
  // The cache shares ownership, so a clip stays in memory as long as the archive does, and
  // repeated requests return the same object.
  if (auto it = clips_.find(clipName); it != clips_.end()) return it->second;
  std::string error;
  std::shared_ptr<AudioClip> clip;
  if (auto bytes = Read("audio/" + clipName + ".wav", &error)) clip = AudioClip::FromWav(clipName, std::move(*bytes), &error);
  if (!clip) {
    Log::Error(error);
    return nullptr;
  }
  clips_[clipName] = clip;
  return clip;
}

}  // namespace platform
