#pragma once
// The data framework's single way to the device's files. Every path comes with the folder it
// is relative to (DirectoryType); PathFormat turns the pair into the path actually used.
//
// Failures follow one rule per operation, so callers know what to expect:
//  - reads and writes log one line and carry on (reads then give their empty result);
//  - existence tests, listing, deleting, copying, hashing and the unscrambler throw
//    (std::filesystem::filesystem_error, std::system_error or std::invalid_argument) and
//    leave done whatever was done before the failure.
// A missing path is no failure for Exists, DirectoryExists, DeleteFile, DeleteDirectory,
// ReadString, ReadLines, ReadBytes and GetFileHash.
//
// Text is UTF-8 everywhere ("the platform's default encoding" of the phones).
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Bytes.h"
#include "engine/io/GFileStream.h"
#include "engine/io/Texture.h"

namespace engine {

class FileManage {
 public:
  // Which application folder a path is relative to. Values other than these four behave
  // like UNKNOWN (the path is used as passed).
  enum class DirectoryType : int32_t { UNKNOWN = 0, ASSETS = 1, RESOURCES = 2, STREAMING = 3 };

  // The folder rules differ between phones, a browser build and everything else.
  enum class PathRules { Phone, WebBrowser, Desktop };

  // File information as the file system reports it; describes the path whether or not a
  // file exists there.
  using FileInfo = std::filesystem::directory_entry;

  FileManage() = delete;

  // Folder + "/" + relativePath for the running platform. The folders are the platform's
  // (System::PersistentDataPath, DataPath, StreamingAssetsPath) without their final "/":
  //   ASSETS     phone: writable folder, blanks as "%20"; browser: data folder;
  //              desktop: writable folder (an installed game's own folder is read-only)
  //   RESOURCES  phone and browser: writable folder + "/Resources/", blanks as "%20";
  //              desktop: data folder + "/Resources/"
  //   STREAMING  package folder, blanks as "%20" everywhere
  // The "%20" rule covers the folder part too; no other separator clean-up happens.
  static std::string PathFormat(const std::string& relativePath, DirectoryType directoryType);
  // The same under the rules of a given platform kind.
  static std::string PathFormat(const std::string& relativePath, DirectoryType directoryType, PathRules rules);
  static PathRules CurrentPathRules();

  static bool Exists(const std::string& path, DirectoryType directoryType);
  static bool DirectoryExists(const std::string& path, DirectoryType directoryType);
  // Creates the folder that would hold the file, if missing.
  static void CreateDirectoryName(const std::string& filePath, DirectoryType directoryType);

  static void WriteAllBytes(const std::string& filePath, const Bytes& bytes, DirectoryType directoryType);
  static void WriteString(const std::string& filePath, const std::string& contents, DirectoryType directoryType);
  static void AppendAllText(const std::string& filePath, const std::string& str, DirectoryType directoryType);
  static void AppendAllBytes(const std::string& filePath, const Bytes& bytes, DirectoryType directoryType);
  // Appends one record of a line file: a line feed before every record but the first.
  static void AppendLineBytes(const std::string& filePath, const Bytes& bytes, DirectoryType directoryType);
  // The same on a stream that is already open (from OpenFileStream); a null stream is logged.
  static void AppendLineBytes(GFileStream* fsWrite, std::span<const uint8_t> bytes);
  // A new emptied append stream on the file, its folder created first; null on failure.
  static std::unique_ptr<GFileStream> OpenFileStream(const std::string& filePath, DirectoryType directoryType);

  // Text reads honour a byte-order mark, else read UTF-8.
  static std::string ReadString(const std::string& filePath, DirectoryType directoryType);
  // Lines split at "\n", "\r" or "\r\n"; a last line without terminator is kept.
  static std::vector<std::string> ReadLines(const std::string& filePath, DirectoryType directoryType);
  // The lines of a text as ReadLines splits them: at "\n", "\r\n" or "\r"; a last line without
  // a line break counts when it is not empty. `each` sees views into `text`.
  template <class Each>
  static void ForEachLine(std::string_view text, Each&& each) {
    size_t start = 0;
    while (start < text.size()) {
      // The next break: the first line feed, unless a carriage return comes before it.
      const char* from = text.data() + start;
      const auto* feed = static_cast<const char*>(std::memchr(from, '\n', text.size() - start));
      const size_t limit = feed ? size_t(feed - text.data()) : text.size();
      const auto* ret = static_cast<const char*>(std::memchr(from, '\r', limit - start));
      size_t i = ret ? size_t(ret - text.data()) : limit;
      if (i == text.size()) break;
      each(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
    if (start < text.size()) each(text.substr(start));
  }
  static std::vector<std::string> SplitTextLines(std::string_view text);
  // The whole file, or nothing when it is missing or could not be read.
  static std::optional<Bytes> ReadBytes(const std::string& filePath, DirectoryType directoryType);
  // Decodes a PNG or JPEG file (through SDL2_image). width and height are the size asked for
  // before decoding; the decoded image always has its own size. Null when the file is missing,
  // empty, unreadable or not an image.
  static std::unique_ptr<Texture> ReadTexture(const std::string& filePath, int width, int height,
                                              DirectoryType directoryType);

  // Lower-case hexadecimal SHA-1 of the file's content; "" for a missing file.
  static std::string GetFileHash(const std::string& filePath, DirectoryType directoryType);
  static std::string GetFileHash(FileInfo info);
  static std::string GetFileHash(const Bytes& data);
  // Upper-case hexadecimal SHA-1 of the text's UTF-8 bytes.
  static std::string SHA1(const std::string& text);
  // The raw 20-byte SHA-1 digest of the text's UTF-8 bytes.
  static Bytes SHAToBytes(const std::string& text);

  // Full paths of the sub-folders or files directly in the folder, sorted by name so every
  // run lists them in the same order.
  static std::vector<std::string> GetDirectories(const std::string& filePath, DirectoryType directoryType);
  static std::vector<std::string> GetFiles(const std::string& filePath, DirectoryType directoryType);
  // Recursive search: appends every file whose path ending in fileType equals isEndsWith,
  // never ".DS_Store" files; sub-folders are searched after the folder's own files.
  static void GetFilesInDirectories(const std::string& path, std::vector<std::string>& files,
                                    const std::string& fileType, bool isEndsWith, DirectoryType directoryType);
  static FileInfo GetFileInfo(const std::string& filePath, DirectoryType directoryType);
  static void DeleteFile(const std::string& path, DirectoryType directoryType);
  static void DeleteDirectory(const std::string& path, DirectoryType directoryType);
  // Paths used as passed. Never overwrites: an existing destination makes the copy throw.
  static void CopyFile(const std::string& sourceFileName, const std::string& destFileName);

  // Scrambled block: the marker byte 2, then the data XOR-combined with the first 16 bytes
  // of the password's SHA-1 digest. len is how many leading data bytes are combined.
  static Bytes EncryptionToBytes(const Bytes& data, const std::string& password);
  static Bytes EncryptionToBytes(const Bytes& data, int32_t len, const std::string& password);
  static Bytes EncryptionToBytes(const std::string& str, const std::string& password);
  // The block read as UTF-8 text; invalid sequences become U+FFFD.
  static std::string EncryptionToString(const Bytes& data, const std::string& password);
  static std::string EncryptionToString(const std::string& str, const std::string& password);
  // Restores a scrambled block; len counts block positions, marker included. An empty input
  // (no marker) throws std::invalid_argument.
  static Bytes DecryptionToBytes(const Bytes& data, const std::string& password);
  static Bytes DecryptionToBytes(const Bytes& data, int32_t len, const std::string& password);
  static Bytes DecryptionToBytes(const std::string& data, const std::string& password);
  static std::string DecryptionToString(const Bytes& data, const std::string& password);
  static std::string DecryptionToString(const std::string& data, const std::string& password);

 private:
  static std::string AssetsPathFormat(const std::string& relativePath, PathRules rules);
  static std::string ResourcesPathFormat(const std::string& relativePath, PathRules rules);
  static std::string StreamingPathFormat(const std::string& relativePath, PathRules rules);
  static Bytes Encryption(const Bytes& data, int32_t len, const std::string& password);
  static Bytes Decryption(const Bytes& data, int32_t len, const std::string& password);
  static std::string HashOpenFile(const std::string& formattedPath);
  // Marks a file as left out of device backups; the desktop and phone builds keep no such flag.
  static void SetNoBackupFlag(const std::string& filePath);
};

}  // namespace engine
