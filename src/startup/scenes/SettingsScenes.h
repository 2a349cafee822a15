#pragma once
// The settings panel and the statistics page of the game scene, hidden until opened: the
// settings over the start screen, the statistics in the difficulty selection's place.
#include "platform/core/SceneObject.h"

namespace game {
class QX03GamePanel;
}
namespace screens {
class SettingsPanel;
class StatsPanel;
}  // namespace screens

namespace startup {

// A row per setting (caption at the left, its switch or button at the right), then the two
// actions, replaying the tutorial and resetting progress.
screens::SettingsPanel* BuildSettingsPanel(platform::SceneObject* canvas);
// One difficulty between the previous and next buttons, and a row per figure.
screens::StatsPanel* BuildStatsPanel(platform::SceneObject* canvas);
// The board's small texts follow the large-text setting: the score captions, the countdown
// badges of the piece template (so of every piece) and the customers' remarks.
void FollowTextSize(const game::QX03GamePanel& board);

}  // namespace startup
