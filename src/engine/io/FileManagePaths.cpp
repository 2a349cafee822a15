/*
 * Turns a relative path and a folder type into the path that is opened. The short PathFormat finds
 * the rules of the running platform and calls the long one, which picks one builder per folder
 * type. Each builder joins the platform's folder and the relative path with exactly one added
 * separator, then escapes blanks where its rules ask for it. Nothing here touches the file system
 * or keeps state.
 */
#include "engine/io/FileManage.h"
#include "platform/System.h"

namespace engine {
namespace {
// The platform reports folders ending with "/"; the rules add their own separator.
std::string Folder(std::string dir) {
  // Only one slash is taken off: "/data/" becomes "/data", and "/" becomes empty, so the joined
  // path still starts with the separator added later.
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir;
}

// Only the blank is replaced: "my file" becomes "my%20file". An existing "%" stays as it is, so a
// second pass changes nothing.
std::string BlanksEscaped(std::string path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == ' ')
      out += "%20";
    else
      out += c;
  }
  return out;
}
}  // namespace

FileManage::PathRules FileManage::CurrentPathRules() {
#ifdef __EMSCRIPTEN__
  // The browser is settled at compile time; the other platforms are told apart while running.
  return PathRules::WebBrowser;
#else
  const platform::RuntimePlatform running = platform::System::Platform();
  if (running == platform::RuntimePlatform::Android || running == platform::RuntimePlatform::IPhonePlayer)
    return PathRules::Phone;
  return PathRules::Desktop;
#endif
}

std::string FileManage::PathFormat(const std::string& relativePath, DirectoryType directoryType) {
  return PathFormat(relativePath, directoryType, CurrentPathRules());
}

std::string FileManage::PathFormat(const std::string& relativePath, DirectoryType directoryType, PathRules rules) {
  switch (directoryType) {
    case DirectoryType::ASSETS: return AssetsPathFormat(relativePath, rules);
    case DirectoryType::RESOURCES: return ResourcesPathFormat(relativePath, rules);
    case DirectoryType::STREAMING: return StreamingPathFormat(relativePath, rules);
    case DirectoryType::UNKNOWN: break;
  }
  // UNKNOWN and numbers outside the enum both end here, which also lets an already formatted path
  // pass through unchanged.
  return relativePath;
}

std::string FileManage::AssetsPathFormat(const std::string& relativePath, PathRules rules) {
  if (rules == PathRules::Phone)
    return BlanksEscaped(Folder(platform::System::PersistentDataPath()) + "/" + relativePath);
  if (rules == PathRules::WebBrowser) return Folder(platform::System::DataPath()) + "/" + relativePath;
  // An installed desktop game cannot write beside its executable, and tables live under
  // ASSETS: the desktop uses the writable data folder too, blanks kept as they are.
  return Folder(platform::System::PersistentDataPath()) + "/" + relativePath;
}

std::string FileManage::ResourcesPathFormat(const std::string& relativePath, PathRules rules) {
  // With a data folder "/game/", "a b.txt" becomes "/game/Resources/a b.txt" here, blank kept.
  if (rules == PathRules::Desktop) return Folder(platform::System::DataPath()) + "/Resources/" + relativePath;
  return BlanksEscaped(Folder(platform::System::PersistentDataPath()) + "/Resources/" + relativePath);
}

std::string FileManage::StreamingPathFormat(const std::string& relativePath, PathRules) {
  // The rules parameter has no name because the result is the same for all three kinds.
  return BlanksEscaped(Folder(platform::System::StreamingAssetsPath()) + "/" + relativePath);
}

}  // namespace engine
