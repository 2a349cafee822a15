/*
 * Writes, appends and reads whole files, with rawfile doing the actual access. Each path is
 * formatted once and used as such from then on. Writes and OpenFileStream prepare the folder, then
 * run inside a try block that turns an exception into a log line. Reads test for the file first,
 * so a missing one gives the empty result without a log line, and a failed one gives the same
 * result with one.
 */
#include <filesystem>

#include "engine/io/FileManage.h"
#include "engine/io/RawFile.h"
#include "engine/util/TextEncoding.h"
#include "platform/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
constexpr uint8_t kLineFeed = 0x0A;

// First step of every write: make the folder. A failure is logged and the write still runs,
// so the real reason shows up in its own line if the write then fails too.
void PrepareFolder(const std::string& formattedPath) {
  try {
    rawfile::CreateContainingDirectory(formattedPath);
  } catch (const std::exception& e) {
    platform::Log::Info(std::string("IO error.") + e.what());
  }
}

void LogWriteError(const std::exception& e) { platform::Log::Info(std::string("IO error .") + e.what()); }
void LogReadError(const std::exception& e) { platform::Log::Info(std::string("IO Read error .") + e.what()); }

bool FileExists(const std::string& path) {
  std::error_code ec;
  // With the error_code form a failed query does not throw; it counts as no file.
  return fs::is_regular_file(path, ec);
}

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace

// Each view is copied into its own string, so the result does not depend on the text's lifetime.
// "a\r\nb\n" gives "a" and "b", while "a\n\nb" gives "a", "" and "b".
std::vector<std::string> FileManage::SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

void FileManage::CreateDirectoryName(const std::string& filePath, DirectoryType directoryType) {
  try {
    rawfile::CreateContainingDirectory(PathFormat(filePath, directoryType));
  } catch (const std::exception& e) {
    // No write follows that could report the problem, so this line, logged as an error, is the
    // only trace; the caller is not told.
    platform::Log::Error(std::string("IO error.") + e.what());
  }
}

void FileManage::WriteAllBytes(const std::string& filePath, const Bytes& bytes, DirectoryType directoryType) {
  const std::string path = PathFormat(filePath, directoryType);
  PrepareFolder(path);
  try {
    rawfile::Write(path, bytes, false);
  } catch (const std::exception& e) {
    LogWriteError(e);
  }
}

void FileManage::WriteString(const std::string& filePath, const std::string& contents, DirectoryType directoryType) {
  // The bytes are handed on as they are: no byte-order mark is added and line breaks are not
  // converted.
  WriteAllBytes(filePath, AsBytes(contents), directoryType);
}

void FileManage::AppendAllText(const std::string& filePath, const std::string& str, DirectoryType directoryType) {
  const std::string path = PathFormat(filePath, directoryType);
  PrepareFolder(path);
  try {
    // The final true asks for appending, where WriteAllBytes passes false.
    rawfile::Write(path, AsBytes(str), true);
  } catch (const std::exception& e) {
    LogWriteError(e);
  }
}

void FileManage::AppendAllBytes(const std::string& filePath, const Bytes& bytes, DirectoryType directoryType) {
  const std::string path = PathFormat(filePath, directoryType);
  PrepareFolder(path);
  try {
    rawfile::AppendEachByte(path, bytes);
  } catch (const std::exception& e) {
    LogWriteError(e);
  }
}

void FileManage::AppendLineBytes(const std::string& filePath, const Bytes& bytes, DirectoryType directoryType) {
  const std::string path = PathFormat(filePath, directoryType);
  PrepareFolder(path);
  try {
    std::error_code ec;
    // A missing file and an empty one both count as the start. If the size query fails, file_size
    // returns its largest value, not 0, so the record is treated as a later one.
    const bool startsAtZero = !FileExists(path) || fs::file_size(path, ec) == 0;
    Bytes record;
    record.reserve(bytes.size() + 1);
    // The line feed goes before the record, so the file never waits for a closing one: appending
    // "a" and then "b" gives "a\nb". Feed and record are joined first and passed on in one write.
    if (!startsAtZero) record.push_back(kLineFeed);
    record.insert(record.end(), bytes.begin(), bytes.end());
    rawfile::Write(path, record, true);
  } catch (const std::exception& e) {
    LogWriteError(e);
  }
}

void FileManage::AppendLineBytes(GFileStream* fsWrite, std::span<const uint8_t> bytes) {
  try {
    // The catch below receives this at once, so a null stream ends as a log line and not as an
    // exception for the caller.
    if (!fsWrite) throw std::invalid_argument("no stream to append to");
    // The stream's position takes the place of the file size test: 0 means that no record has been
    // written yet.
    if (fsWrite->Position() != 0) fsWrite->Write(&kLineFeed, 1);
    fsWrite->Write(bytes.data(), bytes.size());
  } catch (const std::exception& e) {
    LogWriteError(e);
  }
}

std::unique_ptr<GFileStream> FileManage::OpenFileStream(const std::string& filePath, DirectoryType directoryType) {
  const std::string path = PathFormat(filePath, directoryType);
  PrepareFolder(path);
  try {
    // The constructor's exception is turned into null, so callers must test the result;
    // AppendLineBytes accepts a null stream.
    return std::make_unique<GFileStream>(path, GFileStream::FileMode::Append);
  } catch (const std::exception& e) {
    LogWriteError(e);
    return nullptr;
  }
}

std::string FileManage::ReadString(const std::string& filePath, DirectoryType directoryType) {
  const std::string path = PathFormat(filePath, directoryType);
  // An empty result can mean a missing file, a failed read or an empty file; ReadBytes is the one
  // to use where that matters.
  if (!FileExists(path)) return "";
  try {
    return DecodeText(AsText(rawfile::ReadAll(path)));
  } catch (const std::exception& e) {
    LogReadError(e);
    return "";
  }
}

std::vector<std::string> FileManage::ReadLines(const std::string& filePath, DirectoryType directoryType) {
  const std::string path = PathFormat(filePath, directoryType);
  if (!FileExists(path)) return {};
  try {
    // Decoding has to come before splitting: the splitter looks for single break bytes, and in
    // UTF-16 input such a byte may be half of another character.
    return SplitTextLines(DecodeText(AsText(rawfile::ReadAll(path))));
  } catch (const std::exception& e) {
    // The file is read whole before it is split, so no lines were read before the failure.
    LogReadError(e);
    return {};
  }
}

std::optional<Bytes> FileManage::ReadBytes(const std::string& filePath, DirectoryType directoryType) {
  const std::string path = PathFormat(filePath, directoryType);
  if (!FileExists(path)) return std::nullopt;
  try {
    // An empty file gives an optional that holds an empty vector, which differs from nullopt.
    return rawfile::ReadAll(path);
  } catch (const std::exception& e) {
    LogReadError(e);
    return std::nullopt;
  }
}

void FileManage::SetNoBackupFlag(const std::string&) {}

}  // namespace engine
