/*
 * Tests, lists, searches, deletes and copies files and folders through std::filesystem. Apart from
 * CopyFile, the methods first turn path and folder type into one full path; the recursive ones
 * then pass it on as UNKNOWN, so no folder is put in front twice. Listings are gathered and sorted
 * whole before the caller acts on them. File system errors reach the caller, except when creating
 * the folder for a copy.
 */
#include <algorithm>
#include <filesystem>

#include "engine/io/FileManage.h"
#include "engine/io/RawFile.h"
#include "platform/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
bool EndsWith(const std::string& text, const std::string& ending) {
  // The length test must come first, since the subtraction would wrap round for a text shorter
  // than the ending. An empty ending matches every text.
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Entries of one folder that pass the test, full paths sorted by name. Throws like the
// file system does (a missing folder included).
template <class Test>
std::vector<std::string> ListEntries(const std::string& folder, Test test) {
  std::vector<std::string> out;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (test(entry)) out.push_back(entry.path().string());
  }
  // The order in which directory_iterator visits entries is unspecified, so it is the sort that
  // makes runs agree.
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

bool FileManage::Exists(const std::string& path, DirectoryType directoryType) {
  // A folder at this path gives false, as only regular files count.
  return fs::is_regular_file(PathFormat(path, directoryType));
}

bool FileManage::DirectoryExists(const std::string& path, DirectoryType directoryType) {
  return fs::is_directory(PathFormat(path, directoryType));
}

std::vector<std::string> FileManage::GetDirectories(const std::string& filePath, DirectoryType directoryType) {
  return ListEntries(PathFormat(filePath, directoryType),
                     [](const fs::directory_entry& e) { return e.is_directory(); });
}

std::vector<std::string> FileManage::GetFiles(const std::string& filePath, DirectoryType directoryType) {
  return ListEntries(PathFormat(filePath, directoryType),
                     [](const fs::directory_entry& e) { return !e.is_directory(); });
}

void FileManage::GetFilesInDirectories(const std::string& path, std::vector<std::string>& files,
                                       const std::string& fileType, bool isEndsWith, DirectoryType directoryType) {
  const std::string folder = PathFormat(path, directoryType);
  for (const std::string& file : GetFiles(folder, DirectoryType::UNKNOWN)) {
    // isEndsWith picks the sense of the test: with ".txt", true keeps "a.txt" and false keeps
    // everything else.
    if (EndsWith(file, fileType) == isEndsWith && !EndsWith(file, ".DS_Store")) files.push_back(file);
  }
  for (const std::string& sub : GetDirectories(folder, DirectoryType::UNKNOWN))
    GetFilesInDirectories(sub, files, fileType, isEndsWith, DirectoryType::UNKNOWN);
}

FileManage::FileInfo FileManage::GetFileInfo(const std::string& filePath, DirectoryType directoryType) {
  FileInfo info;
  info.assign(PathFormat(filePath, directoryType));
  return info;
}

void FileManage::DeleteFile(const std::string& path, DirectoryType directoryType) {
  const std::string file = PathFormat(path, directoryType);
  if (fs::is_regular_file(file)) fs::remove(file);
}

void FileManage::DeleteDirectory(const std::string& path, DirectoryType directoryType) {
  const std::string folder = PathFormat(path, directoryType);
  if (!fs::is_directory(folder)) return;
  // Deleting works on a finished listing, not on a folder that is still being iterated.
  for (const std::string& file : GetFiles(folder, DirectoryType::UNKNOWN)) fs::remove(file);
  for (const std::string& sub : GetDirectories(folder, DirectoryType::UNKNOWN)) {
    // A link to a folder is removed as a link: following it would empty a folder outside the tree.
    if (fs::is_symlink(sub))
      fs::remove(sub);
    else
      DeleteDirectory(sub, DirectoryType::UNKNOWN);
  }
  // fs::remove takes only an empty folder, so this has to come after the files and sub-folders are
  // gone.
  fs::remove(folder);
}

void FileManage::CopyFile(const std::string& sourceFileName, const std::string& destFileName) {
  try {
    rawfile::CreateContainingDirectory(destFileName);
  } catch (const std::exception& e) {
    // The copy is still tried after this, and its own exception is the one the caller sees.
    platform::Log::Info(std::string("IO error.") + e.what());
  }
  fs::copy_file(sourceFileName, destFileName, fs::copy_options::none);
}

}  // namespace engine
