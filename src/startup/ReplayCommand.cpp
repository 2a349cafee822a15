/*
 * Hooks a console command into the driver that checks a record before it touches a scene. The
 * record is read and replayed through the rules first, and either failure returns at once. Only
 * then are frames run until the game hub exists, and the hub gets the final position to display.
 */
#include "startup/ReplayCommand.h"

#include <string>

#include "game/QX03Manager.h"
#include "game/QX03NPCManager.h"
#include "game/ReplayFile.h"
#include "platform/core/World.h"
#include "platform/driver/Driver.h"
#include "startup/Main.h"

namespace startup {

void RegisterReplayCommand() {
  platform::Driver::AddCommand("replay", [](const std::vector<std::string>& args, const std::function<void()>& runFrame,
                                            nlohmann::json* answer, std::string* error) {
    // The comma operator stores the message, then yields false, so each early return reports its
    // reason.
    if (args.empty()) return *error = "needs a record file", false;
    std::string path = args[0];
    for (size_t i = 1; i < args.size(); ++i) path += " " + args[i];  // a name with spaces
    std::string why;
    const std::optional<game::rules::Record> record = game::ReplayFile::Read(path, &why);
    if (!record) return *error = why, false;
    const auto end = game::rules::Replay(*record, game::QX03NPCManager::Table(record->chinese), &why);
    if (!end) return *error = path + ": " + why, false;
    // The boot scene loads the archives and then the game scene: let it, for a while.
    constexpr int kBootFrames = 60 * 30;
    // Stops as soon as the hub appears; 60 * 30 = 1800 frames is the ceiling.
    for (int i = 0; i < kBootFrames && !game::Hub(); ++i) runFrame();
    if (!game::Hub()) {
      platform::World::Get().LoadScene(Main::kGameScene);
      runFrame();
    }
    if (game::QX03Manager* hub = game::Hub()) hub->ShowReplayed(*end);
    runFrame();
    *answer = {{"ok", true}, {"moves", record->moves.size()}, {"score", end->score}, {"over", end->over}};
    return true;
  });
}

}  // namespace startup
