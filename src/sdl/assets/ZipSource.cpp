// Zip archives through libzip. The central directory is indexed once at open; every entry's
// declared sizes are checked against the archive's own size and the caller's cap before a
// byte is allocated for it, and what is read must match what was declared (and its checksum).
#include <zip.h>

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "sdl/assets/ArchiveSource.h"

namespace platform {
namespace {
// Deflate cannot expand a stored byte into more than about 1032 bytes.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

std::string ErrorOf(zip_t* zip) { return zip_error_strerror(zip_get_error(zip)); }
std::string ErrorOf(zip_file_t* file) { return zip_error_strerror(zip_file_get_error(file)); }

class ZipSource final : public ArchiveSource {
 public:
  ZipSource(zip_t* zip, std::uint64_t archiveSize, std::vector<std::uint8_t> bytes)
      : zip_(zip), archiveSize_(archiveSize), bytes_(std::move(bytes)) {
    const zip_int64_t count = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      const char* raw = zip_get_name(zip_, static_cast<zip_uint64_t>(i), 0);
      if (!raw || !*raw) continue;
      std::string name = raw;
      const bool folder = name.back() == '/';
      if (folder) name.pop_back();
      if (!folder) files_.emplace(name, static_cast<zip_uint64_t>(i));
      // Every parent of an entry is a folder even when the archive lists no entry for it.
      for (size_t slash = folder ? name.size() : name.rfind('/'); slash != std::string::npos && slash > 0;
           slash = name.rfind('/', slash - 1)) {
        if (!folders_.insert(name.substr(0, slash)).second) break;
      }
    }
  }
  ~ZipSource() override { zip_discard(zip_); }

  bool IsFile(const std::string& file) const override { return files_.contains(file); }

  std::vector<std::string> List(const std::string& folder) const override {
    const std::string prefix = folder.empty() ? "" : folder + "/";
    std::set<std::string> names;
    auto collect = [&](const std::string& path) {
      if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return;
      const std::string rest = path.substr(prefix.size());
      if (rest.find('/') == std::string::npos) names.insert(rest);
    };
    for (const auto& [path, index] : files_) collect(path);
    for (const std::string& path : folders_) collect(path);
    return {names.begin(), names.end()};
  }

  std::optional<std::vector<std::uint8_t>> Read(const std::string& file, std::uint64_t cap,
                                                std::string* error) const override {
    auto found = files_.find(file);
    if (found == files_.end()) {
      *error = "no such entry";
      return std::nullopt;
    }
    zip_stat_t stat;
    if (zip_stat_index(zip_, found->second, 0, &stat) != 0) {
      *error = ErrorOf(zip_);
      return std::nullopt;
    }
    if (std::string why = SizeProblem(stat, cap); !why.empty()) {
      *error = why;
      return std::nullopt;
    }
    zip_file_t* handle = zip_fopen_index(zip_, found->second, 0);
    if (!handle) {
      *error = ErrorOf(zip_);
      return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(stat.size);
    std::uint64_t got = 0;
    zip_int64_t n = 0;
    while (got < bytes.size() && (n = zip_fread(handle, bytes.data() + got, bytes.size() - got)) > 0) got += n;
    std::uint8_t extra;
    if (n >= 0 && got == bytes.size()) n = zip_fread(handle, &extra, 1);  // the end, and its checksum test
    if (n != 0)
      *error = n < 0 ? ErrorOf(handle) : "the entry holds more bytes than it declares";
    else if (got != bytes.size())
      *error = "the entry ends after " + ByteCount(got) + " of " + ByteCount(bytes.size());
    zip_fclose(handle);
    if (n != 0 || got != bytes.size()) return std::nullopt;
    return bytes;
  }

 private:
  // Why the declared sizes of an entry cannot be right or are too big; empty when they are fine.
  std::string SizeProblem(const zip_stat_t& stat, std::uint64_t cap) const {
    const zip_uint64_t wanted = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
    if ((stat.valid & wanted) != wanted) return "the entry does not declare its size";
    if (stat.comp_size > archiveSize_)
      return "the entry declares " + ByteCount(stat.comp_size) + " packed, more than the archive's " +
             ByteCount(archiveSize_);
    if (stat.size > cap)
      return "the entry declares " + ByteCount(stat.size) + ", more than the " + ByteCount(cap) + " allowed";
    if (stat.comp_method == ZIP_CM_STORE && stat.size != stat.comp_size)
      return "the stored entry declares " + ByteCount(stat.size) + " but holds " + ByteCount(stat.comp_size);
    if (stat.comp_method == ZIP_CM_DEFLATE && stat.size / kMaxDeflateRatio > stat.comp_size)
      return "the entry declares " + ByteCount(stat.size) + ", more than " + ByteCount(stat.comp_size) +
             " packed can hold";
    if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE)
      return "the entry is packed with method " + std::to_string(stat.comp_method) +
             " (only stored and deflated entries are read)";
    return "";
  }

  zip_t* zip_;
  std::uint64_t archiveSize_;
  std::vector<std::uint8_t> bytes_;  // the archive itself when it was opened from memory
  std::map<std::string, zip_uint64_t> files_;
  std::set<std::string> folders_;
};
}  // namespace

std::unique_ptr<ArchiveSource> OpenZipSource(const std::string& path, std::string* error) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    *error = ec.message();
    return nullptr;
  }
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!zip) {
    *error = ZipErrorText(code);
    return nullptr;
  }
  return std::make_unique<ZipSource>(zip, size, std::vector<std::uint8_t>{});
}

std::unique_ptr<ArchiveSource> OpenZipSource(std::vector<std::uint8_t> bytes, std::string* error) {
  zip_error_t failure;
  zip_error_init(&failure);
  // The buffer moves into the source below and is never freed by libzip.
  zip_source_t* buffer = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &failure);
  zip_t* zip = buffer ? zip_open_from_source(buffer, ZIP_RDONLY | ZIP_CHECKCONS, &failure) : nullptr;
  if (!zip) {
    if (buffer) zip_source_free(buffer);
    *error = zip_error_strerror(&failure);
    zip_error_fini(&failure);
    return nullptr;
  }
  zip_error_fini(&failure);
  const std::uint64_t size = bytes.size();
  return std::make_unique<ZipSource>(zip, size, std::move(bytes));
}

}  // namespace platform
