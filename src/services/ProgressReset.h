#pragma once
// Resetting progress: every best score, the unlocked difficulties and the statistics are cleared
// and flushed at once. Settings, the sound switch and a saved game in progress stay.
namespace services {

void ResetProgress();

}  // namespace services
