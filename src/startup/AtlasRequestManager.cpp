/*
 * Answers the platform's requests for sprite atlases by looking the tag up in the sprite archive.
 * onCreate subscribes and onDestroy unsubscribes, and the map of served tags in between decides
 * whether a request is answered.
 */
#include "startup/AtlasRequestManager.h"

#include "platform/Log.h"
#include "startup/ABManager.h"

namespace startup {

void AtlasRequestManager::onCreate() {
  _spriteAtlasToLoad.clear();
  // The subscription holds a reference instead of a bare pointer, so a request that arrives after
  // this component is gone finds null and is dropped.
  platform::Ref<AtlasRequestManager> self(this);
  subscription_ = platform::AtlasRequest::Subscribe(
      [self](const std::string& tag, platform::AtlasRequest::AtlasLoaded onAtlasLoaded) {
        if (auto* manager = self.get()) manager->OnSpriteAtlasRequested(tag, std::move(onAtlasLoaded));
      });
}

void AtlasRequestManager::onDestroy() {
  _spriteAtlasToLoad.clear();
  platform::AtlasRequest::Unsubscribe(subscription_);
  subscription_ = 0;
}

void AtlasRequestManager::OnSpriteAtlasRequested(const std::string& tag,
                                                 platform::AtlasRequest::AtlasLoaded onAtlasLoaded) {
  platform::Log::Info("Loading Sprite atlas! SpriteAtlas:" + tag);
  if (_spriteAtlasToLoad.contains(tag)) return;
  std::shared_ptr<platform::SpriteAtlas> atlas;
  if (auto* manager = ABManager::Instance()) {
    if (auto archive = manager->GetBundle(ABManager::kSpriteArchive)) atlas = archive->GetAtlas(tag);
  } else {
    platform::Log::Error("Sprite atlas " + tag + " was requested before the archive manager exists");
  }
  // The callback gets null when no atlas was found. It has to run before the next line moves it
  // into the map.
  if (onAtlasLoaded) onAtlasLoaded(atlas);
  _spriteAtlasToLoad.emplace(tag, std::move(onAtlasLoaded));
}

}  // namespace startup
