/*
 * Deletes the scores of difficulties 1 to kDiffCount and the unlock index before
 * Statistics::Clear(), whose flush saves those deletions too; deleted keys then read as their
 * callers' defaults.
 */
#include "services/ProgressReset.h"

#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/QX03UseDataManager.h"
#include "services/Statistics.h"
#include "vocabulary/GameDiff_QX03.h"

namespace services {

void ResetProgress() {
  for (int diff = 1; diff <= game::kDiffCount; ++diff)
    platform::PlayerPrefs::DeleteKey(QX03UseDataManager::HistoricScoreKey(diff));
  platform::PlayerPrefs::DeleteKey(QX03UseDataManager::HISTORIC_INDEX);
  Statistics::Clear();  // flushes the store
  platform::Log::Info("Progress reset: best scores, unlocks and statistics cleared");
}

}  // namespace services
