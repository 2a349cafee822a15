/*
 * Turns game events into counts in the preference store, one integer entry per figure and
 * difficulty. Events go through Add, which reads the entry, adds to it and writes it back, so the
 * totals live in the store and not in this class. The shared state is the one open game: its
 * difficulty and whether it has served a customer. GameStarted or GameResumed sets it, and
 * GameEnded uses it to accept a single end and to extend or break the run.
 */
#include "services/Statistics.h"

#include <algorithm>
#include <limits>
#include <set>

#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/QX03UseDataManager.h"
#include "vocabulary/GameDiff_QX03.h"

namespace services {

namespace {
using Data = QX03UseDataManager;

constexpr const char* kPlayed = "played";
constexpr const char* kFinished = "finished";
constexpr const char* kSkewers = "skewers";
constexpr const char* kServed = "served";
constexpr const char* kLost = "lost";
constexpr const char* kEnded = "ended";
constexpr const char* kScoreTotal = "score_total";
constexpr const char* kRun = "run";
constexpr const char* kBestRun = "best_run";
// Clear deletes exactly the figures listed here, so a new figure must join this list or it
// outlives a reset.
constexpr const char* kFigures[] = {kPlayed, kFinished, kSkewers, kServed, kLost, kEnded, kScoreTotal, kRun, kBestRun};

bool ValidDiff(int diff) { return diff >= 1 && diff <= game::kDiffCount; }
}  // namespace

std::string Statistics::Key(const std::string& figure, int diff) {
  return "qx03_stats_" + figure + "_" + game::DiffName(static_cast<game::GameDiff_QX03>(diff));
}

int Statistics::Read(const std::string& figure, int diff) {
  const std::string key = Key(figure, diff);
  if (!platform::PlayerPrefs::HasKey(key)) return 0;
  const int value = Data::GetInt(key, -1);  // an entry of another type reads as -1 too
  if (value >= 0) return value;
  static std::set<std::string> told;  // once a key, however often the page or the driver reads it
  if (told.insert(key).second)
    platform::Log::Error("Statistics: the stored " + key + " is not a count; it counts from 0");
  return 0;
}

void Statistics::Add(const std::string& figure, int diff, std::int64_t amount) {
  // The sum is taken in 64 bits and clamped, so a full count stays full: 2147483647 + 1 is stored
  // as 2147483647 and does not wrap to a negative, which Read would reject.
  const std::int64_t sum = std::clamp<std::int64_t>(Read(figure, diff) + amount, 0, std::numeric_limits<int>::max());
  Data::SetData(Key(figure, diff), static_cast<int>(sum));
}

void Statistics::GameStarted(int diff) {
  if (!ValidDiff(diff)) return platform::Log::Error("Statistics: no difficulty " + std::to_string(diff));
  Add(kPlayed, diff, 1);
  open_ = true;
  openDiff_ = diff;
  servedThisGame_ = false;
}

void Statistics::GameResumed(int diff, int servedSoFar) {
  if (!ValidDiff(diff)) return platform::Log::Error("Statistics: no difficulty " + std::to_string(diff));
  open_ = true;
  openDiff_ = diff;
  // Customers served before the save still count, or resuming a game could break the run.
  servedThisGame_ = servedSoFar > 0;
}

void Statistics::SkewerMade(int diff) {
  if (ValidDiff(diff)) Add(kSkewers, diff, 1);
}

void Statistics::CustomerServed(int diff) {
  if (!ValidDiff(diff)) return;
  Add(kServed, diff, 1);
  if (open_ && openDiff_ == diff) servedThisGame_ = true;
}

void Statistics::CustomerLost(int diff) {
  if (ValidDiff(diff)) Add(kLost, diff, 1);
}

void Statistics::GameFinished(int diff, int score) { GameEnded(diff, score, true); }
void Statistics::GameLeft(int diff, int score) { GameEnded(diff, score, false); }

void Statistics::GameEnded(int diff, int score, bool finished) {
  // open_ is set only after ValidDiff has passed, so a diff that matches openDiff_ here is in
  // range.
  if (!open_ || openDiff_ != diff) return;
  open_ = false;
  if (finished) Add(kFinished, diff, 1);
  Add(kEnded, diff, 1);
  Add(kScoreTotal, diff, std::max(score, 0));
  if (!servedThisGame_) {
    Data::SetData(Key(kRun, diff), 0);
    return;
  }
  // With a run of 4 and a best of 4, this stores 5 and the best follows. A broken run leaves the
  // best as it was.
  Add(kRun, diff, 1);
  const int run = Read(kRun, diff);
  if (run > Read(kBestRun, diff)) Data::SetData(Key(kBestRun, diff), run);
}

DiffStatistics Statistics::Of(int diff) {
  DiffStatistics s;
  if (!ValidDiff(diff)) return s;
  s.played = Read(kPlayed, diff);
  s.finished = Read(kFinished, diff);
  s.skewers = Read(kSkewers, diff);
  s.served = Read(kServed, diff);
  s.lost = Read(kLost, diff);
  s.bestScore = std::max(Data::GET_HISTORIC_SCORE(diff), 0);
  s.endedGames = Read(kEnded, diff);
  const std::int64_t total = Read(kScoreTotal, diff);
  // Adding half the divisor rounds to the nearest: a total of 7 over 2 games gives (7 + 1) / 2 =
  // 4.
  s.averageScore = s.endedGames > 0 ? static_cast<int>((total + s.endedGames / 2) / s.endedGames) : 0;
  s.longestRun = Read(kBestRun, diff);
  return s;
}

void Statistics::Clear() {
  for (int diff = 1; diff <= game::kDiffCount; ++diff)
    for (const char* figure : kFigures) platform::PlayerPrefs::DeleteKey(Key(figure, diff));
  platform::PlayerPrefs::Save();
  // The end of a game open at the reset no longer counts, though its later skewers and customers
  // still do.
  open_ = false;
  servedThisGame_ = false;
}

}  // namespace services
