/*
 * Opens the package archives in a coroutine and answers sprite requests from them. onCreate
 * publishes the instance and installs the lookups, then onStart begins LoaderAb, which calls Load
 * for one name at a time and waits for the end of the frame between them. Each opened archive
 * joins abDic, which the bundle and sprite getters search. The first failure ends the loading and
 * leaves its reason in loadError_.
 */
#include "startup/ABManager.h"

#include <algorithm>

#include "engine/io/FileManage.h"
#include "game/GameSprites.h"
#include "platform/Log.h"
#include "platform/core/World.h"
#include "sdl/assets/AtlasPage.h"
#include "startup/BuiltInSprites.h"

namespace startup {
namespace {
platform::Ref<ABManager>& TheInstance() {
  static platform::Ref<ABManager> instance;
  return instance;
}

// The game's sprite lookups answer from whichever manager exists, and none without one.
void InstallSpriteLookups() {
  // The lookups ask for the manager on every call instead of capturing it, so they do not hold on
  // to a manager that has been destroyed.
  game::GameSprites::SetAtlasLookup([](const std::string& archive, const std::string& atlas, const std::string& name) {
    const ABManager* manager = ABManager::Instance();
    auto bundle = manager ? manager->GetBundle(archive) : nullptr;
    auto spriteAtlas = bundle ? bundle->GetAtlas(atlas) : nullptr;
    return spriteAtlas ? spriteAtlas->GetSprite(name) : nullptr;
  });
  game::GameSprites::SetPathLookup([](const std::string& path) {
    const ABManager* manager = ABManager::Instance();
    return manager ? manager->GetSprite(path) : nullptr;
  });
}

// Keeps empty segments and returns at least one: "a//b" gives "a", "" and "b", and an empty path
// gives one empty segment.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> segments;
  size_t start = 0;
  for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
    segments.push_back(path.substr(start, slash - start));
  segments.push_back(path.substr(start));
  return segments;
}
}  // namespace

ABManager* ABManager::Instance() { return TheInstance().get(); }

void ABManager::onCreate() {
  TheInstance() = platform::Ref<ABManager>(this);
  InstallSpriteLookups();
  abDic.clear();
  platform::World::Get().KeepAcrossScenes(gameObject());
}

void ABManager::onStart() { platform::World::Get().scheduler().Start(this, LoaderAb()); }

void ABManager::onDestroy() {
  // Dropping the handles closes the archives with everything they read; sprites already on
  // images stay drawable until those images let go of them.
  abDic.clear();
}

platform::Routine ABManager::LoaderAb() {
  for (const char* name : kArchiveNames) {
    // Archives loaded before the failure stay in abDic; the names after it are not tried.
    if (!Load(name)) co_return;
    co_await platform::EndOfFrame{};
  }
}

bool ABManager::Load(const std::string& abName) {
  // Searches by name return the first match, so a second entry of the same name could not be
  // reached.
  if (GetBundleIfLoaded(abName)) {
    loadError_ = "archive " + abName + " is loaded twice";
    platform::Log::Error(loadError_);
    return false;
  }
  const std::string path = engine::FileManage::PathFormat(abName, engine::FileManage::DirectoryType::STREAMING);
  std::string error;
  auto archive = platform::Archive::Open(abName, path, &error);
  if (!archive) {
    loadError_ = error;
    platform::Log::Error("Start-up stopped: " + error);
    return false;
  }
  // Has to run before the handle is moved into abDic, since archive is null after the move.
  LoadAtlasesAhead(*archive);
  abDic.emplace_back(abName, std::move(archive));
  return true;
}

void ABManager::LoadAtlasesAhead(platform::Archive& archive) {
  for (const std::string& name : archive.AtlasNames()) {
    if (std::find(std::begin(kOnDemandAtlases), std::end(kOnDemandAtlases), name) != std::end(kOnDemandAtlases))
      continue;
    if (auto atlas = archive.GetAtlas(name)) platform::AtlasPage::LoadAhead(atlas->page());
  }
}

std::shared_ptr<platform::Archive> ABManager::GetBundleIfLoaded(const std::string& abName) const {
  auto it = std::find_if(abDic.begin(), abDic.end(), [&](const auto& entry) { return entry.first == abName; });
  return it == abDic.end() ? nullptr : it->second;
}

std::shared_ptr<platform::Archive> ABManager::GetBundle(const std::string& abName) const {
  auto archive = GetBundleIfLoaded(abName);
  if (!archive) platform::Log::Error("ABManager: no archive is loaded under the name " + abName);
  return archive;
}

platform::SpritePtr ABManager::GetSprite(const std::string& path) const {
  // The first loaded archive ends the use of the built-in files, whichever it is: with only "font"
  // in, a request goes on to GetBundle, which logs and gives none.
  if (abDic.empty()) return BuiltInSprites::Load(path);
  const std::vector<std::string> segments = SplitPath(path);
  // Guards segments[1] below; a bare name such as "2_1" has one segment.
  if (segments.size() < 2) {
    platform::Log::Error("ABManager: sprite path " + path + " names no atlas");
    return nullptr;
  }
  auto archive = GetBundle(kSpriteArchive);
  if (!archive) return nullptr;
  auto atlas = archive->GetAtlas(segments[1] == "Faces" ? kFacesAtlas : kItemAtlas);
  return atlas ? atlas->GetSprite(segments.back()) : nullptr;
}

std::vector<std::string> ABManager::LoadedNames() const {
  std::vector<std::string> names;
  for (const auto& entry : abDic) names.push_back(entry.first);
  return names;
}

}  // namespace startup
