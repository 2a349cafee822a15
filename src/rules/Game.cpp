/*
 * Plays a game by copying it: Play puts a copy of the given game in the first stage of a Turn and
 * applies the press there, so its input is never altered. Further stages, for a customer who is
 * served or runs out of patience, each start from a copy of the stage before. Random draws come
 * from the generator inside the game, so their order is part of the rules: moving, adding or
 * dropping one changes what a seed plays from there on. A failed deal blocks Play until
 * DealAfterFailure has dealt a new board.
 */
#include "rules/Game.h"

#include <algorithm>
#include <cstddef>
#include <set>

#include "rules/Daily.h"
#include "rules/Kinds.h"

namespace game::rules {

namespace {
using Kind = Event::Kind;

// A jump of six and a nudge past the last row: the furthest a piece can stand.
constexpr int kMaxClimb = 7;

int SlotOf(const Customers& customers, std::int32_t id) {
  for (std::size_t i = 0; i < customers.slots.size(); ++i)
    if (customers.slots[i] && customers.slots[i]->id == id) return static_cast<int>(i);
  return -1;
}

int FreeSlot(const Customers& customers) {
  for (std::size_t i = 0; i < customers.slots.size(); ++i)
    if (!customers.slots[i]) return static_cast<int>(i);
  return -1;
}

// The closure holds a reference, so its draws advance the game's own generator; it must not
// outlive that game.
Draw DrawFrom(Generator& random) {
  return [&random](int a, int b) { return Roll(random, a, b); };
}

// A new customer in the first free place; served when asked (the counter was empty).
int Arrive(Game& game, bool served, std::vector<Event>& events) {
  Customers& c = game.customers;
  const int slot = FreeSlot(c);
  // Leaving before the face is drawn means a full counter costs no draw and uses up no id.
  if (slot < 0) return slot;
  const Customer customer = NewCustomer(c.playerId, DrawFrom(game.random));
  if (served) c.nowPlayerId = customer.id;
  c.slots[static_cast<std::size_t>(slot)] = customer;
  ++c.createPlayerNum;
  ++c.playerId;
  events.push_back({Kind::Arrival, -1, slot, customer.id});
  return slot;
}

// The remark a customer makes in her mood: a number from the remark table, drawn when there is one.
std::int32_t DrawRemark(Game& game, const Customer& customer, const Remarks& remarks) {
  const int count = remarks ? remarks(customer.headIndex, Mood(customer.nowHp)) : 0;
  return count > 0 ? Roll(game.random, 1, count + 1) : 0;
}

void Deal(Game& game, bool tutorialDeal, std::vector<Event>& events) {
  // The tutorial's second deal stands its pieces four rows apart, for the lesson on the arrows.
  constexpr int kTutorialRowsApart = 4;
  game.board = tutorialDeal ? FixedDeal(game.lineNum, game.gridNum(), kTutorialRowsApart)
                            : RandomDeal(game.lineNum, game.gridNum(), DrawFrom(game.random));
  events.push_back({Kind::NewDeal});
}

// The served one is the customer with the smallest id at the counter.
void ServeNext(Customers& customers) { customers.nowPlayerId = SmallestId(customers); }

// Whether the game ends as a customer goes: every customer of the game has gone.
bool EndIfLast(Game& game, std::vector<Event>& events) {
  const Customers& c = game.customers;
  // The count must already include the customer who is going, so both callers raise playerNum
  // first. Endless games have INT32_MAX as their limit.
  if (c.playerNum < c.maxPlayerNum) return false;
  game.over = true;
  const bool servedAny = c.playerCmpNum > 0;
  events.push_back({Kind::GameOver, -1, -1, servedAny ? 1 : 0});
  // This only reports what was opened; game.unlockIndex keeps the value it had when the game
  // began.
  for (int diff : UnlockAfter(game.nowDiff, servedAny, game.unlockIndex).difficulties)
    events.push_back({Kind::Unlock, -1, -1, diff});
  return true;
}

// The served customer has her skewer: she goes, and the board is dealt anew.
void ServedLeaves(Game& game, std::vector<Event>& events) {
  Customers& c = game.customers;
  ++c.playerNum;
  ++c.playerCmpNum;
  const int slot = SlotOf(c, c.nowPlayerId);
  // Her mood has to be read while she is still in her slot, because the reset below destroys her.
  if (const Customer* served = Served(c)) game.gone.push_back(Mood(served->nowHp));
  events.push_back({Kind::Served, -1, slot});
  // After the last customer nothing more is dealt, and she stays in her slot in the final state.
  if (EndIfLast(game, events)) return;
  if (slot >= 0) c.slots[static_cast<std::size_t>(slot)].reset();
  ServeNext(c);
  const bool tutorialDeal = ParamsOf(game.nowDiff).tutorial;
  Deal(game, tutorialDeal, events);
  if (tutorialDeal && Advance(game.tutorial)) events.push_back({Kind::TutorialStep});
  // The arrival comes after the deal, so the board's draws precede the draw of the new face. It
  // happens only when nobody is left waiting; otherwise ServeNext has already chosen the next
  // customer.
  if (SmallestId(c) == kNoCustomer) Arrive(game, true, events);
}

// A customer out of patience has said her piece and goes; the board is dealt anew.
void DepartureLeaves(Game& game, int slot, std::vector<Event>& events) {
  Customers& c = game.customers;
  game.gone.push_back(Mood(c.slots[static_cast<std::size_t>(slot)]->nowHp));
  c.slots[static_cast<std::size_t>(slot)].reset();
  ++c.playerNum;
  events.push_back({Kind::Departure, -1, slot});
  if (EndIfLast(game, events)) return;
  // No arrival is needed here: a customer who runs down to patience 2 is certain to call the next
  // one if a place and a customer are left, so somebody already follows her.
  ServeNext(c);
  Deal(game, false, events);
}

Stage& Next(Turn& turn, Stage::Cue cue) {
  // The last game is copied into a local stage before the vector grows. The push may move the
  // stages, so references and pointers into earlier ones must not be used after this call.
  Stage stage{cue, {}, turn.stages.back().after};
  turn.stages.push_back(std::move(stage));
  return turn.stages.back();
}
}  // namespace

Game NewGame(int diff, std::int32_t bestBefore, std::int32_t unlockIndex, const Generator& random) {
  const DifficultyParams params = ParamsOf(diff);
  Game game;
  game.nowDiff = IsDifficulty(diff) ? diff : 1;
  game.lineNum = params.lineNum;
  game.bestBefore = bestBefore;
  game.unlockIndex = unlockIndex;
  // The game gets its own copy, so playing it does not advance the caller's generator.
  game.random = random;
  game.customers.slots.assign(kSlots, std::nullopt);
  game.customers.maxPlayerNum = params.maxPlayerNum;
  // The first customer is id 0, served from the start (nowPlayerId starts at 0).
  game.customers.nowPlayerId = 0;
  if (params.tutorial) {
    game.board = FixedDeal(params.lineNum, params.gridNum, 1);
    game.tutorial = Tutorial{true, 0, 0};
  } else {
    game.board = RandomDeal(params.lineNum, params.gridNum, DrawFrom(game.random));
  }
  std::vector<Event> unused;
  // The board is dealt before the first face is drawn. Arrive need not mark her as served, since
  // her id 0 already matches nowPlayerId.
  if (params.maxPlayerNum > 0) Arrive(game, false, unused);
  return game;
}

int AddCustomer(Game& game, bool served) {
  std::vector<Event> events;
  return Arrive(game, served, events);
}

bool DealFailed(const Game& game) { return CheckLine(game.board) == Line::Beyond; }

Turn Play(const Game& before, Press press, const Remarks& remarks) {
  Turn turn;
  if (before.over || DealFailed(before)) return turn;
  turn.accepted = true;
  turn.stages.push_back({Stage::Cue::Press, {}, before});
  Stage* stage = &turn.stages.back();
  // These references point into the first stage and hold only until Next adds another; the code
  // after that goes through stage alone.
  Game& game = stage->after;
  std::vector<Event>& events = stage->events;

  Board& board = game.board;
  // A lane outside the board nudges nothing, and the press then only steps the lanes.
  if (press.lane >= 0 && press.lane < static_cast<int>(board.lanes.size())) {
    Lane& lane = board.lanes[static_cast<std::size_t>(press.lane)];
    NudgeLane(lane);
    events.push_back({Kind::Nudge, press.lane, -1, lane.row});
  }
  events.push_back({Kind::Step});
  for (std::size_t i = 0; i < board.lanes.size(); ++i)
    if (StepLane(board.lanes[i])) events.push_back({Kind::Jump, static_cast<int>(i)});

  // Every customer waits one press more, in the order of the places; a customer who arrives in
  // a later place waits this press too.
  Customers& c = game.customers;
  bool servedRanOut = false;
  std::vector<int> departing;
  for (std::size_t i = 0; i < c.slots.size(); ++i) {
    if (!c.slots[i]) continue;
    Customer& customer = *c.slots[i];
    --customer.nowHp;
    const int slot = static_cast<int>(i);
    events.push_back({Kind::Patience, -1, slot, customer.nowHp});
    // From patience 20 up she neither speaks nor calls, and nothing is drawn for her.
    if (customer.nowHp >= kCallsNextBelow) continue;
    if (customer.nowHp <= 0) {
      events.push_back({Kind::Remark, -1, slot, Mood(customer.nowHp), DrawRemark(game, customer, remarks)});
      departing.push_back(slot);
      if (customer.id == c.nowPlayerId) servedRanOut = true;
      continue;
    }
    // The conditions that need no chance come first, so a call that could not bring anyone
    // consumes no draw.
    if (customer.calledNext || c.createPlayerNum >= c.maxPlayerNum || FreeSlot(c) < 0) continue;
    if (!CallsNext(customer.nowHp, DrawFrom(game.random))) continue;
    customer.calledNext = true;
    // Slots are filled in place, so the customer reference stays valid. If slot 0 calls and slot 1
    // is free, the newcomer gets 25 and the loop then takes her to 24; one placed before the
    // caller keeps 25 until the next press.
    Arrive(game, false, events);
  }

  // A line formed in the press that empties the served customer's patience is not scored.
  bool skewerServed = false;
  if (!servedRanOut) {
    const Line line = CheckLine(board);
    // Unless a departure below deals anew, the piece stays past the last row, and that board is
    // what DealFailed recognises on the next press.
    if (line == Line::Beyond) {
      events.push_back({Kind::FailedDeal});
    } else if (line == Line::Skewer) {
      const Customer* served = Served(c);
      // Patience has already gone down for this press: a customer who had 21 before it counts as
      // 20 and gives 4, not 5.
      const std::int32_t multiplier = served ? Multiplier(served->nowHp) : 0;
      const std::int32_t points = SkewerScore(board, multiplier);
      game.score = AddPoints(game.score, points);
      events.push_back({Kind::Skewer, -1, SlotOf(c, c.nowPlayerId), points, multiplier});
      skewerServed = served != nullptr;
    }
  }
  if (Advance(game.tutorial)) events.push_back({Kind::TutorialStep});

  if (skewerServed) {
    stage = &Next(turn, Stage::Cue::AfterSkewer);
    // Served cannot return null here, because skewerServed was set from the same customers, which
    // this stage copied.
    const Customer& served = *Served(stage->after.customers);
    const int slot = SlotOf(stage->after.customers, served.id);
    // The remark is drawn from this stage's generator, so the game kept in the press stage does
    // not include that draw yet.
    stage->events.push_back({Kind::Remark, -1, slot, Mood(served.nowHp), DrawRemark(stage->after, served, remarks)});
    stage = &Next(turn, Stage::Cue::AfterRemark);
    ServedLeaves(stage->after, stage->events);
  } else if (!departing.empty()) {
    stage = &Next(turn, Stage::Cue::AfterRemark);
    for (int slot : departing) {
      // A departure can end the game, and nothing may be dealt or counted after that.
      if (stage->after.over) break;
      DepartureLeaves(stage->after, slot, stage->events);
    }
  }
  return turn;
}

Turn DealAfterFailure(const Game& before) {
  Turn turn;
  if (before.over || !DealFailed(before)) return turn;
  turn.accepted = true;
  turn.stages.push_back({Stage::Cue::Press, {}, before});
  Deal(turn.stages.back().after, false, turn.stages.back().events);
  return turn;
}

int ServedPatience(const Game& game) {
  const Customer* served = Served(game.customers);
  return served ? served->nowHp : kNoLimit;
}

std::optional<Plan> HintPlan(const Game& game) { return Solve(game.board, ServedPatience(game)); }

std::optional<Plan> AskHint(Game& game) {
  if (game.hintsLeft <= 0) return std::nullopt;
  std::optional<Plan> plan = HintPlan(game);
  // A hint is paid for only when a plan was found, so asking on a hopeless board costs nothing.
  if (plan) --game.hintsLeft;
  return plan;
}

std::int32_t AddPoints(std::int32_t score, std::int32_t points) {
  // The sum is made in 64 bits so that it cannot overflow before the clamp: 999,999,990 plus 20
  // becomes 999,999,999, and a negative sum becomes 0.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{score} + points, 0, kMaxScore));
}

int ScrollRows(const Board& board) {
  int highest = 0;
  for (const Lane& lane : board.lanes) highest = std::max(highest, lane.row - kScrollLine);
  // With 30 rows the cap is 19: a highest piece on row 12 scrolls 7 rows, one on row 27 scrolls
  // 19. With 10 rows the cap is -1, which the outer max turns into 0.
  return std::max(0, std::min(board.rows - kRowsBelowCap, highest));
}

// Returns the first rule broken. The order matters: kinds are checked before FillSkewer receives
// them, and the counts before the ids are compared with them.
std::string Invalid(const Game& g) {
  if (!IsDifficulty(g.nowDiff)) return "no such difficulty";
  const DifficultyParams params = ParamsOf(g.nowDiff);
  if (g.lineNum != params.lineNum || g.gridNum() != params.gridNum) return "the board does not fit the difficulty";
  const Customers& c = g.customers;
  if (c.maxPlayerNum != params.maxPlayerNum) return "the customer limit does not fit the difficulty";
  if (!IsValid(g.tutorial) || (g.tutorial.shown && !params.tutorial)) return "the tutorial does not fit the difficulty";
  if (g.over) return "the game is over";
  if (g.board.lanes.size() != static_cast<std::size_t>(g.lineNum)) return "the lanes do not fit the difficulty";
  std::vector<int> kinds;
  for (const Lane& lane : g.board.lanes) {
    if (lane.kind < 1 || lane.kind > kKindCount) return "a piece of no kind";
    if (lane.row < 0 || lane.row > g.gridNum() + kMaxClimb) return "a piece off the board";
    if (lane.countdown < 1 || lane.countdown > lane.steps()) return "a countdown out of range";
    kinds.push_back(lane.kind);
  }
  if (g.board.skewer != FillSkewer(kinds)) return "the skewer list does not match the lanes";
  if (c.slots.size() != static_cast<std::size_t>(kSlots)) return "the counter has the wrong number of places";
  // Arrive raises playerId and createPlayerNum together from 0, so they must be equal, and every
  // id present must lie below them.
  if (c.createPlayerNum < 0 || c.createPlayerNum > std::min(c.maxPlayerNum, kMaxCustomers) ||
      c.playerId != c.createPlayerNum || c.playerNum < 0 || c.playerNum > c.createPlayerNum || c.playerCmpNum < 0 ||
      c.playerCmpNum > c.playerNum)
    return "the customer counts do not add up";
  if (c.playerNum >= c.maxPlayerNum) return "every customer has gone";
  std::set<std::int32_t> ids;
  for (const auto& slot : c.slots) {
    if (!slot) continue;
    if (slot->id < 0 || slot->id >= c.playerId || !ids.insert(slot->id).second) return "customer ids clash";
    if (slot->nowHp < 1 || slot->nowHp > kFullPatience || slot->headIndex < 1 || slot->headIndex > 3)
      return "a customer out of range";
  }
  // Duplicate ids were refused above, so the set's size is the number of occupied places. Five
  // created and three gone must leave two.
  if (static_cast<std::int32_t>(ids.size()) != c.createPlayerNum - c.playerNum)
    return "the customers at the counter do not match the counts";
  if (c.nowPlayerId != SmallestId(c)) return "the served customer is not the first at the counter";
  if (g.score < 0 || g.score > kMaxScore || g.bestBefore < 0 || g.unlockIndex < 0 || g.unlockIndex > kEverythingOpen)
    return "a score out of range";
  if (g.hintsLeft < 0 || g.hintsLeft > kMaxHints) return "hints out of range";
  if (g.undosLeft < 0 || g.undosLeft > kMaxUndos) return "undos out of range";
  // Whoever goes adds one mood to gone and one to playerNum, so the two must agree.
  if (g.gone.size() != static_cast<std::size_t>(c.playerNum) ||
      std::any_of(g.gone.begin(), g.gone.end(), [](std::int32_t mood) { return mood < 1 || mood > 6; }))
    return "the customers who went do not match the counts";
  if (g.dailyDay != 0 && (!IsDay(g.dailyDay) || g.nowDiff != kDailyDifficulty)) return "not a day's deal";
  if (!IsReachable(g.random)) return "a random state no seed reaches";
  return "";
}

}  // namespace game::rules
