// The model of the game without a scene: the range reduction against the desktop's library,
// the difficulty table and unlock rule, the tutorial's place, the turn's stages, and the
// whole-game check every game from outside goes through.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "rules/Daily.h"
#include "rules/Game.h"

namespace {

using namespace game::rules;

// Drives the game rules with fixed seeds, so each run sees the same games. The turn tests build a
// game with NewGame, bend it into the position they need and pass it to Play, whose result() is
// the game after the press and can be fed into the next one. Invalid returns an empty text for a
// game it accepts and a reason otherwise, and it serves both as a check on played games and as a
// subject of its own. The remaining tests cover the dice, unlock, tutorial and calendar functions
// directly.
TEST(Dice, RollGivesTheDrawsOfTheDesktopLibrary) {
  // The first draws of seed 1: the same on every build, and what seeded games always drew.
  Generator g(1);
  std::vector<int> first;
  for (int i = 0; i < 6; ++i) first.push_back(Roll(g, 1, 15));
  Generator again(1);
  // Roll leaves out its upper bound while the standard distribution includes it, so Roll(g, 1, 15)
  // corresponds to 1 to 14 here.
  std::uniform_int_distribution<long long> reference(1, 14);
#ifdef __GLIBCXX__
  // Compared only with libstdc++, because the standard leaves the distribution's algorithm to each
  // library.
  for (int v : first) EXPECT_EQ(v, reference(again));
#endif
  for (int v : first) EXPECT_TRUE(v >= 1 && v < 15);
}

#ifdef __GLIBCXX__
TEST(Dice, EveryRangeMatchesTheStandardDistributionOfLibstdcxx) {
  // The last range spans 4294967295 values, which does not fit a signed 32-bit difference, and {0,
  // 2} is a plain choice between 0 and 1.
  const std::pair<int, int> ranges[] = {{0, 2},  {1, 15}, {1, 4},       {0, 100},
                                        {0, 25}, {-5, 5}, {0, 1 << 30}, {INT32_MIN, INT32_MAX}};
  for (std::uint64_t seed : {1ull, 7ull, 12345ull, 0xffffffffffffull}) {
    // Both generators run on through all the ranges without being reseeded, so a single extra or
    // missing draw in Roll would shift the values that follow.
    Generator ours(seed), theirs(seed);
    for (auto [a, b] : ranges) {
      std::uniform_int_distribution<long long> dist(a, static_cast<long long>(b) - 1);
      for (int i = 0; i < 200; ++i) ASSERT_EQ(Roll(ours, a, b), dist(theirs)) << a << ".." << b << " seed " << seed;
    }
  }
}
#endif

TEST(Dice, AnEmptyRangeDrawsNothingAndAStuckGeneratorStillEnds) {
  Generator g(3), untouched(3);
  EXPECT_EQ(Roll(g, 4, 4), 4);
  // Equal generators show that the empty range used up no random number, so the later draws of a
  // seeded game do not move.
  EXPECT_EQ(g, untouched);
  Generator zero;
  // Replacing each character except the spaces keeps the number and length of the words, so only
  // their values can be the cause of the refusal.
  std::string text = StateText(zero);
  for (char& ch : text)
    if (ch != ' ') ch = '0';
  EXPECT_FALSE(ParseState(text, &zero)) << "a state of zeros is never reached";
  EXPECT_TRUE(ParseState(StateText(untouched), &zero));
  EXPECT_EQ(zero, untouched);
}

TEST(Difficulty, TableAndUnlocks) {
  EXPECT_EQ(ParamsOf(1), (DifficultyParams{2, 2, 10, true}));
  EXPECT_EQ(ParamsOf(4), (DifficultyParams{5, 5, 30, false}));
  EXPECT_EQ(ParamsOf(7), (DifficultyParams{kEndless, 5, 30, false}));
  struct Case {
    int diff;
    bool served;
    int stored;
    Unlock expected;
  };
  // Each row gives the difficulty played, whether it was served, the stored progress, and the
  // expected new progress with the difficulties it opens. Winning 2 from progress 0 stores 2 and
  // opens 2 and 3; winning it from progress 3 changes nothing. Winning 4 from progress 2 stores 99
  // and opens 4 to 7, since 3 was open already.
  const Case cases[] = {
      {1, true, 0, {1, {2}}},           {2, true, 0, {2, {2, 3}}}, {2, true, 3, {3, {}}},
      {4, true, 2, {99, {4, 5, 6, 7}}}, {3, false, 0, {0, {}}},    {7, true, 99, {99, {}}},
  };
  for (const Case& c : cases) EXPECT_EQ(UnlockAfter(c.diff, c.served, c.stored), c.expected) << c.diff;
}

TEST(Tutorial, TwoLessonsThenRest) {
  Tutorial t{true, 0, 0};
  std::vector<std::pair<int, int>> seen;
  while (Advance(t)) seen.emplace_back(t.index, t.step);
  // Pairs are recorded after each step, so the starting {0, 0} is absent. The second lesson begins
  // at step -1, and after {1, 2} Advance returns false, which ends the loop.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}, {1, -1}, {1, 0}, {1, 1}, {1, 2}}));
  Tutorial hidden{false, 0, 0};
  EXPECT_FALSE(Advance(hidden));
}

TEST(Turn, ASkewerComesInThreeStagesAndScores) {
  Game g = NewGame(2, 0, 0, Generator(5));
  ASSERT_EQ(Invalid(g), "");
  // Every piece on one row with a full countdown: Next leaves them there, in a line.
  for (Lane& lane : g.board.lanes) lane = MakeLane(lane.kind, 3);
  // A fixed choice in place of a random one, so the remark stage is the same on each run.
  const auto remarks = [](int, int) { return 2; };
  const Turn turn = Play(g, Press{}, remarks);
  ASSERT_TRUE(turn.accepted);
  // An assertion that stops the test, because the lines below index into the stages.
  ASSERT_EQ(turn.stages.size(), 3u);
  EXPECT_EQ(turn.stages[1].cue, Stage::Cue::AfterSkewer);
  EXPECT_EQ(turn.stages[2].cue, Stage::Cue::AfterRemark);
  const Game& after = turn.result();
  EXPECT_GT(after.score, 0);
  EXPECT_EQ(after.customers.playerCmpNum, 1);
  EXPECT_EQ(after.customers.playerNum, 1);
  EXPECT_EQ(Invalid(after), "");
  EXPECT_NE(after.board, g.board) << "dealt anew";
}

TEST(Turn, AFailedDealWaitsForTheNoticeThenDealsAnew) {
  Game g = NewGame(3, 0, 0, Generator(9));
  g.board.lanes[0] = MakeLane(g.board.lanes[0].kind, g.board.rows);
  g.board.lanes[0].row = g.board.rows;
  EXPECT_TRUE(DealFailed(g));
  EXPECT_FALSE(Play(g, Press{}, nullptr).accepted) << "the notice comes first";
  // The position that Play refuses is the one this call accepts, and its result must be playable
  // again.
  const Turn deal = DealAfterFailure(g);
  ASSERT_TRUE(deal.accepted);
  EXPECT_FALSE(DealFailed(deal.result()));
}

TEST(Turn, ScoresSaturate) {
  Game g = NewGame(2, 0, 0, Generator(5));
  // One below the limit, so the skewer's points reach or pass it and the result must stop exactly
  // there.
  g.score = kMaxScore - 1;
  for (Lane& lane : g.board.lanes) lane = MakeLane(lane.kind, 3);
  EXPECT_EQ(Play(g, Press{}, nullptr).result().score, kMaxScore);
}

// Two lanes whose pieces jump together two rows apart: no line, no failed deal for 24 presses,
// so only the customers change.
Game QuietGame(int diff, std::uint64_t seed) {
  Game g = NewGame(diff, 0, 0, Generator(seed));
  // The line count, the lanes and the skewer list describe the same two pieces and have to be
  // changed together.
  g.lineNum = 2;
  g.board.lanes = {MakeLane(1, 0), MakeLane(12, 1)};
  g.board.skewer = FillSkewer({1, 12});
  return g;
}

TEST(Turn, TheNextCustomerIsCalledFromPatienceNineteenAtTheLatestAtTwoAndOnce) {
  for (std::uint64_t seed = 0; seed < 60; ++seed) {
    Game g = QuietGame(7, seed);
    // Zero stands for not called yet; otherwise it holds the patience left after the press that
    // brought the second customer.
    int calledAt = 0;
    // Stops at 1, while the first customer is still in her slot and can be read.
    while (g.customers.slots[0]->nowHp > 1) {
      g = Play(g, Press{}, nullptr).result();
      if (g.customers.createPlayerNum == 2 && calledAt == 0) calledAt = g.customers.slots[0]->nowHp;
    }
    EXPECT_LE(calledAt, 19) << "seed " << seed;
    // This also fails when nobody was called, since calledAt is then still 0.
    EXPECT_GE(calledAt, 2) << "seed " << seed;
    EXPECT_TRUE(g.customers.slots[0]->calledNext) << "she calls once: the flag keeps her from calling again";
    EXPECT_EQ(g.customers.nowPlayerId, 0) << "the first is still the one served";
  }
}

TEST(Turn, NoCustomerIsCalledWithoutAFreePlaceOrWhenAllHaveCome) {
  struct Case {
    int diff, arrivals;
    std::int32_t expected;
  };
  // Easy has two customers in all; three places fill the counter of an endless game.
  for (const Case c : {Case{1, 1, 2}, Case{7, 2, 3}}) {
    Game g = QuietGame(c.diff, 4);
    // A new game already has one customer, so one arrival makes the 2 of the first case and two
    // make the 3 of the second.
    for (int i = 0; i < c.arrivals; ++i) AddCustomer(g, false);
    // Patience this low would force the call if there were room, so an unchanged count shows that
    // the limit held it back.
    g.customers.slots[0]->nowHp = 2;
    EXPECT_EQ(Play(g, Press{}, nullptr).result().customers.createPlayerNum, c.expected) << c.diff;
  }
}

TEST(Invalid, GamesNoPlayReaches) {
  const Game good = NewGame(2, 100, 1, Generator(11));
  ASSERT_EQ(Invalid(good), "");
  struct Case {
    const char* what;
    void (*spoil)(Game&);
  };
  // Each entry breaks one rule in a copy of a valid game. The skewer entry uses % 14 + 1, which
  // turns 1 into 2 and 14 into 1, so the kind stays between 1 and 14 but always differs. The
  // tutorial step -2 lies one below the lowest step that Advance gives.
  const Case cases[] = {
      {"difficulty", [](Game& g) { g.nowDiff = 0; }},
      {"difficulty of another board", [](Game& g) { g.nowDiff = 4; }},
      {"tutorial on Normal",
       [](Game& g) {
         g.tutorial = {true, 0, 0};
       }},
      {"tutorial step",
       [](Game& g) {
         g.tutorial = {false, 0, -2};
       }},
      {"customer limit", [](Game& g) { g.customers.maxPlayerNum = kEndless; }},
      {"skewer list", [](Game& g) { g.board.skewer[0] = g.board.skewer[0] % 14 + 1; }},
      {"countdown", [](Game& g) { g.board.lanes[0].countdown = 0; }},
      {"duplicate id", [](Game& g) { g.customers.slots[1] = g.customers.slots[0]; }},
      {"counts", [](Game& g) { g.customers.playerNum = g.customers.createPlayerNum + 1; }},
      {"over", [](Game& g) { g.over = true; }},
      {"score", [](Game& g) { g.score = -1; }},
      {"hints", [](Game& g) { g.hintsLeft = INT32_MAX; }},
      {"random",
       [](Game& g) {
         // Every word of the state zero: parsing refuses it, so it is read in directly.
         std::string text = StateText(g.random);
         for (char& ch : text)
           if (ch != ' ') ch = '0';
         std::istringstream in(text);
         in >> g.random;
       }},
      {"served", [](Game& g) { g.customers.nowPlayerId = 5; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one damage cannot hide whether the next is noticed.
    Game g = good;
    c.spoil(g);
    EXPECT_NE(Invalid(g), "") << c.what;
  }
}

}  // namespace

namespace {

using namespace game::rules;

TEST(Daily, DaysStreaksAndTheDealOfADay) {
  // Days are numbers of the form year, month, day. 2028 is a leap year and 2027 is not, so 29
  // February exists only in the first; a 13th month and 0 are refused.
  EXPECT_TRUE(IsDay(20270104));
  EXPECT_TRUE(IsDay(20280229));
  EXPECT_FALSE(IsDay(20270229));
  EXPECT_FALSE(IsDay(20271301));
  EXPECT_FALSE(IsDay(0));
  EXPECT_EQ(DayNumber(NextDay(DayOf(20271231))), 20280101);
  EXPECT_EQ(DayNumber(NextDay(DayOf(20280228))), 20280229);
  struct Case {
    std::int32_t last, streak, today, expected;
  };
  // Playing on the day after the last one adds to the streak, 4 to 5, also across the new year, 2
  // to 3. Playing again on the same day keeps it at 5, and a gap or no earlier day starts it at 1.
  for (const Case c : {Case{0, 0, 20270104, 1}, Case{20270103, 4, 20270104, 5}, Case{20270104, 5, 20270104, 5},
                       Case{20270101, 9, 20270104, 1}, Case{20261231, 2, 20270101, 3}}) {
    EXPECT_EQ(StreakAfter(c.last, c.streak, c.today), c.expected) << c.last << " to " << c.today;
  }
  // A day deals one game everywhere, and the next day another.
  EXPECT_EQ(NewGame(kDailyDifficulty, 0, 0, DailyGenerator(20270104)),
            NewGame(kDailyDifficulty, 0, 0, DailyGenerator(20270104)));
  // Only the boards are compared, so a difference elsewhere, such as in the generator's state,
  // cannot make the check pass.
  EXPECT_NE(NewGame(kDailyDifficulty, 0, 0, DailyGenerator(20270104)).board,
            NewGame(kDailyDifficulty, 0, 0, DailyGenerator(20270105)).board);
  EXPECT_EQ(DailySeed(20270104), DailySeed(20270104));
}

}  // namespace
