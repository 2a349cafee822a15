#pragma once
// Late binding of sprite atlases: an atlas that is not built into the application is asked for
// by tag, and whoever can serve it (the game's atlas request manager, reading an archive) hands
// it over through the callback. A scene that binds an atlas late raises the request.
#include <functional>
#include <memory>
#include <string>

#include "sdl/assets/SpriteAtlas.h"

namespace platform::AtlasRequest {

using AtlasLoaded = std::function<void(std::shared_ptr<SpriteAtlas>)>;
using Handler = std::function<void(const std::string& tag, AtlasLoaded onAtlasLoaded)>;

// Adds a handler of the request event; the id removes it again.
int Subscribe(Handler handler);
void Unsubscribe(int id);
// Raises the event: every handler hears the tag and the callback. Returns how many heard it;
// with none the request is logged, since the atlas then never arrives.
int Raise(const std::string& tag, AtlasLoaded onAtlasLoaded);

}  // namespace platform::AtlasRequest
