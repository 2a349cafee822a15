#include "app/Application.h"
#include "app/WindowLoop.h"
#include "platform/System.h"
#include "platform/driver/Driver.h"
#include "sdl/assets/PackageArchives.h"
#include "sdl/audio/Audio.h"
#include "sdl/render/LabelLayout.h"

namespace app {

void InstallGamePlatform() {
  static const bool installed = [] {
    SetWindowLoop(RunWindowLoop);
    platform::InstallLabelFit();  // the driver's dump tells the size labels are drawn at
    AddStartupCheck([](const Options&, std::string& message) {
      return platform::CheckPackageArchives(platform::System::StreamingAssetsPath(), &message);
    });
    // What was heard, with or without a sound device: the most recent plays, oldest first.
    platform::Driver::AddStateField("audio", [] {
      nlohmann::json played = nlohmann::json::array();
      for (const auto& p : platform::Audio::Played())
        played.push_back(
            {{"clip", p.clip}, {"source", p.source}, {"volume", p.volume}, {"loop", p.loop}, {"time", p.time}});
      return nlohmann::json{{"backend", platform::Audio::Backend().name()}, {"played", played}};
    });
    return true;
  }();
  (void)installed;
}

}  // namespace app
