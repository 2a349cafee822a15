#pragma once
// How the player is doing, per difficulty, kept in the preference store: games played and
// finished, skewers made, customers served and lost, the average score of the games that ended,
// and the longest run of games in a row with a served customer. The best score is the one the
// game always kept (QX03UseDataManager).
//
// The game reports what happens through the entry points below; a game is open from
// GameStarted (or GameResumed) until GameFinished or GameLeft, and only an open game's end
// counts, so reporting an end twice (finishing, then leaving the result panel) counts once.
// A stored figure that is not a whole number of 0 or more reads as 0 and is written over by the
// next count.
#include <cstdint>
#include <string>

namespace services {

struct DiffStatistics {
  int played = 0;
  int finished = 0;
  int skewers = 0;
  int served = 0;
  int lost = 0;
  int bestScore = 0;
  int averageScore = 0;  // rounded; 0 while no game has ended
  int endedGames = 0;    // the games the average is taken over
  int longestRun = 0;
};

class Statistics {
 public:
  // A new game of `diff` (1 … 7), a restart included.
  static void GameStarted(int diff);
  // A saved game of `diff` opened again, with the customers it had served so far: not a new
  // game, but its end counts when it comes.
  static void GameResumed(int diff, int servedSoFar);
  static void SkewerMade(int diff);
  // The served customer leaves with the skewer.
  static void CustomerServed(int diff);
  // A customer runs out of patience and leaves angry.
  static void CustomerLost(int diff);
  // The game reached its result (the last customer of a plain difficulty).
  static void GameFinished(int diff, int score);
  // The game was left before its end (home, restart, the selection). Nothing when no game is
  // open, as after GameFinished.
  static void GameLeft(int diff, int score);

  static DiffStatistics Of(int diff);
  // Every figure of every difficulty back to 0 (the best scores are reset with the progress).
  static void Clear();

  // "qx03_stats_<figure>_Diff0N": the key of one stored figure.
  static std::string Key(const std::string& figure, int diff);

 private:
  static void Add(const std::string& figure, int diff, std::int64_t amount);
  static int Read(const std::string& figure, int diff);
  static void GameEnded(int diff, int score, bool finished);
  static inline bool open_ = false;
  static inline int openDiff_ = 0;
  static inline bool servedThisGame_ = false;
};

}  // namespace services
