#pragma once
// The whole of a running game as one plain value, and every rule of play as a function of it.
// A press goes in, the new game comes out with what happened on the way (Turn); the scene only
// shows it, and the saved game is this value encoded.
//
// A turn happens in stages because the player watches it in stages: the press itself (nudge,
// jumps, patience, arrivals, the skewer and its points, a failed deal, a customer's last words),
// then the served customer's remark once the skewer has reached her, then her leaving with what
// follows (the next deal, the next customer, the end of the game). Every stage is decided when
// the press is made; each carries the game as it stands once that stage is shown, so a view can
// show them one by one, jump to the last, or stop anywhere (leaving the board mid-way leaves the
// generator where the shown stage had it).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/Customer.h"
#include "rules/Dice.h"
#include "rules/Difficulty.h"
#include "rules/Solver.h"
#include "rules/Tutorial.h"

namespace game::rules {

inline constexpr int kSlots = 3;      // customer places at the counter
inline constexpr int kFreeHints = 3;  // hints a game starts with
// A waiting customer below this patience may call the next one (once).
inline constexpr std::int32_t kCallsNextBelow = 20;
// Scores saturate here; the display shows the figure as it stands.
inline constexpr std::int32_t kMaxScore = 999'999'999;
// Hints a game may hold: the free ones and one per video watched, which is spent at once unless
// there is nothing to show.
inline constexpr std::int32_t kMaxHints = 99;
// Undos a game starts with; as with hints, one more per video watched.
inline constexpr std::int32_t kFreeUndos = 3;
inline constexpr std::int32_t kMaxUndos = 99;
// Customers a game can ever have met: far beyond any real game, far below the integer limit,
// so ids and counts read from outside can always be counted on.
inline constexpr std::int32_t kMaxCustomers = 1'000'000'000;

struct Game {
  std::int32_t nowDiff = 1;
  std::int32_t lineNum = 2;  // lanes of this difficulty
  Board board;               // board.rows is the difficulty's gridNum
  Customers customers;
  std::int32_t score = 0;
  std::int32_t bestBefore = 0;   // the stored best score of this difficulty when the game began
  std::int32_t unlockIndex = 0;  // the stored open index of the difficulty list when it began
  std::int32_t hintsLeft = kFreeHints;
  std::int32_t undosLeft = kFreeUndos;
  Tutorial tutorial;
  Generator random;
  bool over = false;
  // The mood each customer who has gone left in, in the order they went (6: ran out of patience).
  std::vector<std::int32_t> gone;
  // The day (YYYYMMDD) of today's deal this game is, 0 for any other game.
  std::int32_t dailyDay = 0;
  bool operator==(const Game&) const = default;

  std::int32_t gridNum() const { return board.rows; }
};

// What happened, in the order it happened. `lane` and `slot` index the board and the counter.
struct Event {
  enum class Kind {
    Nudge,         // lane: the arrow lifted its piece a row (value: its row now)
    Step,          // every countdown went down by one
    Jump,          // lane: its countdown ran out, the piece jumped (with the step)
    Patience,      // slot: the customer waited one more press (value: patience now)
    Arrival,       // slot: a new customer (value: id; served when she is the one being served)
    Remark,        // slot: a customer speaks (value: mood, value2: the remark's number, 0 none)
    Skewer,        // value: points, value2: multiplier (0 when nobody is served: no effect)
    Served,        // slot: the served customer takes her skewer and goes
    Departure,     // slot: a customer ran out of patience and goes
    FailedDeal,    // a piece went past the last row: the player is told, then a new deal
    NewDeal,       // the board was dealt anew
    TutorialStep,  // the tutorial moved on
    GameOver,      // value: 1 when anyone was served
    Unlock,        // value: a difficulty this game opened
  };
  Kind kind;
  int lane = -1;
  int slot = -1;
  std::int32_t value = 0;
  std::int32_t value2 = 0;
  bool operator==(const Event&) const = default;
};

struct Stage {
  enum class Cue {
    Press,        // shown at once
    AfterSkewer,  // once the completion effect has reached the customer
    AfterRemark,  // once the remark of the stage before has been read
  };
  Cue cue = Cue::Press;
  std::vector<Event> events;
  Game after;  // the game once this stage is shown
};

struct Turn {
  bool accepted = false;  // false: the press does not apply (game over, a failed deal waiting)
  std::vector<Stage> stages;
  const Game& result() const { return stages.back().after; }
};

// How many remarks a face has in a mood (the remark table lives with the texts; its size is
// part of every draw after a remark). 0: nothing to say, and nothing is drawn.
using Remarks = std::function<int(int face, int mood)>;

// A new game of diff (a difficulty), dealt and with its first customer, drawing from random.
Game NewGame(int diff, std::int32_t bestBefore, std::int32_t unlockIndex, const Generator& random);
// A press of Next or of the arrow under a lane.
Turn Play(const Game& game, Press press, const Remarks& remarks);
// The player has read the failed-deal notice: a new deal.
Turn DealAfterFailure(const Game& game);
// A customer arrives at the first free place (served when asked); the place, or -1 when the
// counter is full.
int AddCustomer(Game& game, bool served);
// Whether the board shows a failed deal waiting for the player.
bool DealFailed(const Game& game);

// Patience of the customer being served, kNoLimit when nobody is.
int ServedPatience(const Game& game);
// The hint: the shortest plan from the game as it stands (none when no skewer can be made in
// time). AskHint spends a hint only when it shows a plan, and never the last one below zero.
std::optional<Plan> HintPlan(const Game& game);
std::optional<Plan> AskHint(Game& game);

// Points added to a score, saturating at kMaxScore.
std::int32_t AddPoints(std::int32_t score, std::int32_t points);

// Rows the board has scrolled: the highest piece back at the scroll line, at most to the cap
// where the last rows fill the window.
inline constexpr int kScrollLine = 5;
inline constexpr int kRowsBelowCap = 11;
int ScrollRows(const Board& board);

// Empty when the game is one play can reach; otherwise why not, in a few words. Every way a
// game enters from outside (a saved game, a replay) goes through it.
std::string Invalid(const Game& game);

}  // namespace game::rules
