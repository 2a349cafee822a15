#pragma once
// Serves late-bound sprite atlases from the archive "gameatlas". Each tag is answered once:
// a repeated request for a served tag gets no second answer.
#include <map>
#include <string>

#include "platform/core/SceneObject.h"
#include "sdl/assets/AtlasRequest.h"

namespace startup {

class AtlasRequestManager : public platform::Behaviour<AtlasRequestManager> {
 public:
  // Tags already served, with the callback they were served to.
  std::map<std::string, platform::AtlasRequest::AtlasLoaded> _spriteAtlasToLoad;

  void OnSpriteAtlasRequested(const std::string& tag, platform::AtlasRequest::AtlasLoaded onAtlasLoaded);

  void onCreate() override;
  void onDestroy() override;

 private:
  int subscription_ = 0;
};

}  // namespace startup
