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
  board()->playerCmpNum = 0;
  board()->playerNum = board()->maxPlayerNum - 1;
  slot(0)->data->nowHp = 1;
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
