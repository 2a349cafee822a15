// The saved game: written after every completed step, continued exactly as it stood and played
// on as if never closed; finished or left games drop it; a file that is not a playable game is
// moved aside and the start screen offers Start only.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/serializer/Serializer.h"
#include "game/QX03GameHint.h"
#include "game/SavedGameFile.h"
#include "game/support/GameFixture.h"
#include "platform/driver/Driver.h"
#include "platform/prefs/AtomicFile.h"
#include "services/QX03UseDataManager.h"

namespace {

using game::GameDiff_QX03;
using json = nlohmann::json;

class SavedGame : public gametest::GameScene {
 protected:
  static json State() {
    platform::Driver driver([] { platform::World::Get().Frame(platform::Time::kHeadlessDeltaTime); });
    std::ostringstream out;
    driver.Execute("state", out);
    return json::parse(out.str());
  }
  // What must come back: the board, the customers, the score, the hints, the tutorial.
  static json Game(const json& s) {
    return {{"board", s["board"]}, {"players", s["players"]}, {"score", s["score"]},
            {"hint", s["hint"]},   {"nowDiff", s["nowDiff"]}, {"novice", s["novice"]}};
  }
  // The program closed and started again on the same data folder, with another seed.
  static void Relaunch() {
    StartFresh();
    platform::Random::Seed(999);
    platform::World::Get().LoadScene("MainQX03");
    Frames(1);
  }
  static bool ContinueShown() { return hub()->startPanel->continueBtn->gameObject()->activeSelf(); }
  static void Play(std::initializer_list<const char*> presses) {
    for (const char* p : presses) Step(p);
  }
};

TEST_F(SavedGame, ContinuesExactlyAsItStoodAndPlaysOnAsIfNeverClosed) {
  struct Case {
    GameDiff_QX03 diff;
    std::vector<const char*> before, after;
  };
  const Case cases[] = {
      {GameDiff_QX03::Diff04, {"Next", "Arrow2", "Next", "Hint", "Next", "Arrow0"}, {"Next", "Arrow1", "Next", "Next"}},
      {GameDiff_QX03::Diff01, {"Next", "Next"}, {"Next", "Next"}},  // the tutorial on its step
      {GameDiff_QX03::Diff07, {"Next", "Next", "Next", "Next", "Next", "Next", "Next"}, {"Next", "Arrow4", "Next"}},
  };
  for (const Case& c : cases) {
    Relaunch();
    hub()->OnStartGame(c.diff);
    Settle();
    for (const char* p : c.before) Step(p);
    Frames(1);
    const json saved = Game(State());
    const auto file = std::filesystem::path(game::SavedGameFile::Path());
    const auto kept = file.string() + ".kept";
    std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing);
    // The game as it goes on without being closed.
    for (const char* p : c.after) Step(p);
    const json onward = Game(State());

    // Closed right after the save, and continued.
    std::filesystem::rename(kept, file);
    Relaunch();
    ASSERT_TRUE(ContinueShown());
    EXPECT_EQ(State()["savedGame"], true);
    ASSERT_TRUE(Press("Continue"));
    EXPECT_EQ(Game(State()), saved) << static_cast<int>(c.diff);
    EXPECT_TRUE(hub()->isClick());
    for (const char* p : c.after) Step(p);
    EXPECT_EQ(Game(State()), onward) << static_cast<int>(c.diff);
  }
}

TEST_F(SavedGame, MidAnimationTheLastCompletedStepIsWhatComesBack) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 1}, {3, 5}, {5, 4}});
  Step("Next");
  Frames(1);
  const json completed = Game(State());
  ASSERT_TRUE(Press("Next"));  // lane 0 jumps; killed before it lands
  ASSERT_FALSE(hub()->isClick());
  Relaunch();
  ASSERT_TRUE(Press("Continue"));
  EXPECT_EQ(Game(State()), completed);
}

TEST_F(SavedGame, FinishedOrLeftGamesDropItAndBrowsingKeepsIt) {
  Start(GameDiff_QX03::Diff02);
  Step("Next");
  Frames(1);
  ASSERT_TRUE(game::SavedGameFile::Exists());
  // Looking at the selection and closing it again is no game.
  hub()->OnBackHomePage();
  EXPECT_FALSE(game::SavedGameFile::Exists());

  Start(GameDiff_QX03::Diff02);
  Step("Next");
  Frames(1);
  Relaunch();
  ASSERT_TRUE(Press("Start"));
  ASSERT_TRUE(Press("ChooseClose"));
  EXPECT_TRUE(game::SavedGameFile::Exists());
  EXPECT_TRUE(ContinueShown());

  // The last customer of an Easy game leaves angry: the game is over.
  ASSERT_TRUE(Press("Continue"));
  board()->model.customers.playerCmpNum = 0;
  board()->model.customers.playerNum = board()->maxPlayerNum - 1;
  SetPatience(0, 1);
  Step("Next");
  Wait(4);
  ASSERT_TRUE(hub()->resultPanel->gameObject()->activeSelf());
  EXPECT_FALSE(game::SavedGameFile::Exists());
}

// Home leaves the game, whatever came before it; the removal goes through the same durable path
// as the writes (the web page copies the data folder to its browser store after each change).
TEST_F(SavedGame, LeavingByHomeDropsItDurablyAfterAnyStep) {
  const std::vector<std::vector<const char*>> cases = {
      {"Next"}, {"Next", "Restart", "MsgEnter"}, {"Restart", "MsgEnter"}, {"Next", "Restart", "MsgCancel"}};
  for (const auto& presses : cases) {
    Start(GameDiff_QX03::Diff02);
    for (const char* p : presses) Step(p);
    Frames(1);
    ASSERT_TRUE(game::SavedGameFile::Exists()) << presses.size();
    int changesAfterRemoval = 0;
    platform::SetAfterFileChange([&] { changesAfterRemoval += !game::SavedGameFile::Exists(); });
    Step("Home");
    platform::SetAfterFileChange(nullptr);
    EXPECT_FALSE(game::SavedGameFile::Exists()) << presses.size();
    EXPECT_EQ(changesAfterRemoval, 1) << "the removal reaches the durable store";
    Relaunch();
    EXPECT_FALSE(ContinueShown()) << presses.size();
  }
}

TEST_F(SavedGame, AFailedDealComesBackWithItsNotice) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 29}, {3, 5}, {5, 9}});
  Step("Next");
  Step("Next");  // lane 0 jumps past the last row
  Frames(1);
  ASSERT_TRUE(box()->gameObject()->activeSelf());
  Relaunch();
  ASSERT_TRUE(Press("Continue"));
  EXPECT_TRUE(box()->gameObject()->activeSelf());
  ASSERT_TRUE(Press("MsgOK"));
  Settle();
  for (auto& piece : board()->itemList) EXPECT_LE(piece->nowPos, 2);  // dealt anew
}

TEST_F(SavedGame, AFileThatIsNoPlayableGameIsMovedAsideAndStartStandsAlone) {
  Start(GameDiff_QX03::Diff03);
  Step("Next");
  Frames(1);
  const auto path = std::filesystem::path(game::SavedGameFile::Path());
  std::string good;
  {
    std::ifstream in(path, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto withCounters = [](auto change) {
    game::QX03SavedGame g = board()->Snapshot();
    change(g);
    const engine::Bytes bytes = ProtoBuf::Serializer::Serialize(g);
    return std::string(bytes.begin(), bytes.end());
  };
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() / 2)},
      {"not ours", "PK\x03\x04 a zip file, say"},
      {"a kind that does not exist", withCounters([](auto& g) { (*g.lanes)[0] = 15; })},
      {"a countdown beyond its kind", withCounters([](auto& g) { (*g.lanes)[2] = 9; })},
      {"a lane missing", withCounters([](auto& g) { g.lanes->resize(g.lanes->size() - 3); })},
      {"the served customer absent", withCounters([](auto& g) { g.nowPlayerId = 7; })},
      {"a broken generator", withCounters([](auto& g) { g.generator = "12 34"; })},
  };
  for (const Case& c : cases) {
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << c.bytes;
    }
    platform::LogCapture log;
    Relaunch();
    EXPECT_FALSE(ContinueShown()) << c.what;
    EXPECT_TRUE(hub()->startPanel->gameObject()->activeSelf()) << c.what;
    EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
    EXPECT_EQ(log.Count("Saved game:"), 1) << c.what;
    // The player starts a new game as always.
    ASSERT_TRUE(Press("Start")) << c.what;
    ASSERT_TRUE(Press("Diff01")) << c.what;
    Settle();
    EXPECT_EQ(board()->lineNum, 2) << c.what;
  }
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
    aside += entry.path().filename().string().rfind("savedgame.bin.broken-", 0) == 0;
  EXPECT_EQ(aside, static_cast<int>(std::size(cases)));
}

}  // namespace

namespace {

// "New best!" compares with the best stored when the game began, also after a kill and
// Continue between two skewers: the saved game keeps that best, not the one the game has raised.
TEST_F(SavedGame, NewBestAfterContinueComparesWithTheBestBeforeTheGame) {
  using services::QX03UseDataManager;
  struct Case {
    int bestBefore;
    bool newBest;
  };
  for (const Case c : {Case{99999, false}, Case{10, true}}) {
    Relaunch();
    QX03UseDataManager::SET_HISTORIC_SCORE(2, c.bestBefore);
    Start(GameDiff_QX03::Diff02);
    // Two skewers: a kill after the first, Continue, then the second.
    for (int skewer = 0; skewer < 2; ++skewer) {
      Place({{1, 3}, {2, 3}, {3, 3}});
      ASSERT_TRUE(Press("Next"));
      Settle(15);
      ASSERT_GT(hub()->score, 0);
      if (skewer == 0) {
        hub()->FlushSave();
        Relaunch();
        ASSERT_TRUE(ContinueShown());
        ASSERT_TRUE(Press("Continue"));
        Settle();
      }
    }
    EXPECT_EQ(hub()->bestBeforeGame(), c.bestBefore);
    EXPECT_EQ(hub()->BeatBest(), c.newBest) << "best before " << c.bestBefore << ", scored " << hub()->score;
  }
}

}  // namespace

namespace {

// A saved game is checked as a whole before Continue is offered: a file whose every field reads
// but whose values cannot occur together is set aside with one line, and Start stands alone.
TEST_F(SavedGame, AFileOfValuesNoGameReachesIsSetAside) {
  struct Case {
    const char* what;
    GameDiff_QX03 diff;
    void (*spoil)(game::QX03SavedGame&);
  };
  const Case cases[] = {
      {"a negative tutorial step", GameDiff_QX03::Diff01, [](auto& s) { s.noviceStep = -2; }},
      {"the lowest tutorial step", GameDiff_QX03::Diff01, [](auto& s) { s.noviceStep = INT32_MIN; }},
      {"the tutorial on Normal", GameDiff_QX03::Diff02, [](auto& s) { s.noviceIndex = 0, s.noviceStep = -7; }},
      {"a generator of zeros", GameDiff_QX03::Diff02,
       [](auto& s) {
         for (char& ch : *s.generator)
           if (ch != ' ') ch = '0';
       }},
      {"a score past the maximum", GameDiff_QX03::Diff02, [](auto& s) { s.score = INT32_MAX - 10; }},
      {"customer ids at the limit", GameDiff_QX03::Diff05, [](auto& s) { s.playerId = s.createPlayerNum = INT32_MAX; }},
      {"no difficulty", GameDiff_QX03::Diff02, [](auto& s) { s.diff = 0; }},
      {"another difficulty's board", GameDiff_QX03::Diff02, [](auto& s) { s.diff = 4; }},
      {"every hint there is", GameDiff_QX03::Diff02, [](auto& s) { s.hintsLeft = INT32_MAX; }},
      {"an endless game with a limit", GameDiff_QX03::Diff05, [](auto& s) { s.maxPlayerNum = 30; }},
      {"a skewer list of other kinds", GameDiff_QX03::Diff02,
       [](auto& s) { (*s.skewer)[0] = (*s.skewer)[0] % 14 + 1; }},
      {"two customers with one id", GameDiff_QX03::Diff02,
       [](auto& s) {
         auto& c = *s.customers;
         std::copy(c.begin(), c.begin() + game::QX03SavedGame::kCustomerFields,
                   c.begin() + game::QX03SavedGame::kCustomerFields);
         s.createPlayerNum = s.playerId = 2;
       }},
      {"a finished game", GameDiff_QX03::Diff02, [](auto& s) { s.playerNum = s.createPlayerNum = s.playerId = 3; }},
  };
  for (const Case& c : cases) {
    Relaunch();
    Start(c.diff);
    hub()->FlushSave();
    std::ifstream in(game::SavedGameFile::Path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    auto saved = ProtoBuf::Serializer::Deserialize<game::QX03SavedGame>(bytes);
    ASSERT_TRUE(saved) << c.what;
    c.spoil(*saved);
    const auto spoilt = ProtoBuf::Serializer::Serialize(*saved);
    std::ofstream(game::SavedGameFile::Path(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(spoilt.data()), static_cast<std::streamsize>(spoilt.size()));
    platform::LogCapture log;
    Relaunch();
    EXPECT_FALSE(ContinueShown()) << c.what;
    EXPECT_FALSE(game::SavedGameFile::Exists()) << c.what << ": kept aside";
    EXPECT_EQ(log.Count("Saved game:"), 1) << c.what;
  }
}

// Bytes after a complete saved game make it damaged, said in one line however many there are; a
// file past a saved game's size is refused unread; a score close to the maximum saturates there on the next skewer.
TEST_F(SavedGame, TrailingBytesAreDamageAndScoresSaturate) {
  Start(GameDiff_QX03::Diff02);
  hub()->FlushSave();
  std::ofstream(game::SavedGameFile::Path(), std::ios::binary | std::ios::app) << std::string(100000, '\0');
  {
    platform::LogCapture log;
    Relaunch();
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(log.Count("Saved game:"), 1) << "one line for the file, not one per byte";
    EXPECT_LE(log.Lines().size(), 5u);
  }
  // A file far past any saved game's size (sparse, so the test needs no disk) is not read at all.
  Start(GameDiff_QX03::Diff02);
  hub()->FlushSave();
  std::filesystem::resize_file(game::SavedGameFile::Path(), std::uintmax_t{3} << 30);
  {
    platform::LogCapture log;
    Relaunch();
    EXPECT_FALSE(ContinueShown());
    EXPECT_TRUE(log.Contains("larger than")) << "refused by its size";
  }
  Start(GameDiff_QX03::Diff02);
  board()->model.score = game::rules::kMaxScore - 1;
  board()->ShowModel();
  Place({{1, 3}, {2, 3}, {3, 3}});
  ASSERT_TRUE(Press("Next"));
  Settle(15);
  EXPECT_EQ(hub()->score, game::rules::kMaxScore);
  EXPECT_EQ(board()->nowScoreTxt->text, std::to_string(game::rules::kMaxScore));
}

}  // namespace
