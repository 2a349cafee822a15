// The preference store: typed values, deletion, persistence, broken files and crash safety.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "platform/System.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/WorldFixture.h"

using namespace platform;
namespace fs = std::filesystem;

using PlayerPrefsTest = testing_support::WorldTest;

// Runs the preference store against real files in the fixture's data folder. The tests put a file,
// folder or link in place, call Reload, and then touch the store. The load happens at that first
// access, so a LogCapture opened after Reload still catches its log line. What a test expects from
// a later Save depends on that load: a damaged file that could be set aside leaves saving
// possible, while one that stays in place blocks it. The path override and the save-problem
// callback outlive a single call, so tests that set them put them back before they end.
TEST_F(PlayerPrefsTest, TypedValuesSurviveAReload) {
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
  PlayerPrefs::SetInt("i", 42);
  PlayerPrefs::SetFloat("f", 1.5f);
  PlayerPrefs::SetString("s", "烤串");
  EXPECT_TRUE(PlayerPrefs::HasKey("i"));
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);  // another type reads as the default
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("i"), 42);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("s"), "烤串");
  PlayerPrefs::DeleteKey("i");
  EXPECT_FALSE(PlayerPrefs::HasKey("i"));
  // Snapshot shows the values in memory, so the deletion is visible without another Save. It maps
  // keys to bare values, not to the type and value pairs of the file. 1.5 is exact in both float
  // and double, so the comparison is exact too.
  EXPECT_EQ(PlayerPrefs::Snapshot(), (nlohmann::json{{"f", 1.5}, {"s", "烤串"}}));
}

// Each text is written as the preference file and loaded. The store must then hold nothing, log
// the damage, save normally again, and leave exactly one aside file with the original bytes.
TEST_F(PlayerPrefsTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  // Only entries of the known shape are kept: deep nesting (which once crashed every save),
  // extra members and numbers out of their type's range are damage too.
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  // The numbers sit just outside what the types hold: 2147483648 is one above the largest 32-bit
  // int, -2147483649 one below the smallest, and 4294967295 would turn into -1 if it were cut to
  // 32 bits. 1e300 is a valid double but far above the float limit of about 3.4e38. "[1,2]" is
  // valid JSON whose top level is not an object.
  const std::string cases[] = {
      "{not json",
      "[1,2]",
      R"({"k": {"type": "int", "value": "x"}})",
      R"({"k": {"type": "int", "value": 1, "extra": )" + deep + "}}",
      R"({"k": {"type": "int", "value": 1, "extra": 2}})",
      R"({"k": {"type": "int", "value": 2147483648}})",
      R"({"k": {"type": "int", "value": 4294967295}})",
      R"({"k": {"type": "int", "value": -2147483649}})",
      R"({"k": {"type": "float", "value": 1e300}})",
      R"({"k": {"type": "string", "value": )" + deep + "}}",
  };
  for (const std::string& garbage : cases) {
    // Cut to 60 characters because the deeply nested cases are over 100,000 characters long.
    SCOPED_TRACE(garbage.substr(0, 60));
    fs::create_directories(dataDir_);
    { std::ofstream(PlayerPrefs::FilePath()) << garbage; }
    PlayerPrefs::Reload();
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_TRUE(log.Contains("could not be read"));
    // Once the damaged file is out of the way the store must accept and save values as if it had
    // started without a file.
    PlayerPrefs::SetInt("k", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    int kept = 0;
    for (auto& e : fs::directory_iterator(dataDir_))
      if (e.path().filename().string().find("prefs.json.broken-") == 0) {
        std::ifstream in(e.path());
        std::string content((std::istreambuf_iterator<char>(in)), {});
        // Compared as a bool, so a mismatch does not print the whole nested text.
        EXPECT_TRUE(content == garbage);
        // Removed so that the next round counts only its own aside file.
        fs::remove(e.path());
        ++kept;
      }
    EXPECT_EQ(kept, 1);
  }
}

// A child process saves rising numbers without pause until it is killed at an arbitrary moment.
// The parent then loads the file and must find a complete state, no older than the one the round
// began with.
TEST_F(PlayerPrefsTest, KillDuringSaveLeavesOldOrNewValue) {
  PlayerPrefs::SetInt("value", 0);
  PlayerPrefs::SetString("padding", std::string(20000, 'x'));  // makes each write take a while
  ASSERT_TRUE(PlayerPrefs::Save());
  // A fixed seed gives the same sequence of delays on each run, though where a kill lands still
  // depends on scheduling.
  std::mt19937 rng(1234);
  int last = 0;
  for (int round = 0; round < 40; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop, so it cannot run on into the parent's checks. It starts at
    // last + 1, so a save that completes stores a higher number than the round began with.
    if (child == 0) {
      for (int v = last + 1;; ++v) {
        PlayerPrefs::SetInt("value", v);
        PlayerPrefs::Save();
      }
    }
    // Waits between 200 and 3199 microseconds, so kills fall at different points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 3000));
    kill(child, SIGKILL);
    // Waits until the child is really gone; without it the parent could load while the child was
    // still writing, and dead children would pile up.
    waitpid(child, nullptr, 0);
    PlayerPrefs::Reload();
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::HasKey("value")) << "round " << round;
    const int now = PlayerPrefs::GetInt("value", -1);
    // Equal is allowed because the child may die before its first save completes.
    EXPECT_GE(now, last);
    // The full length shows that the file was not cut short in the middle of the long string.
    EXPECT_EQ(PlayerPrefs::GetString("padding").size(), 20000u);
    EXPECT_FALSE(log.Contains("could not be read"));
    last = now;
  }
}

namespace {
// Returns the file's bytes unchanged, or an empty string when it cannot be opened.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

// A file that is there but cannot be read, a data folder that cannot be written, and a save
// that fails: the game plays on, logs one line, tells the player once, and never writes over
// what is there.
TEST_F(PlayerPrefsTest, WhenProgressCannotBeKeptNothingIsOverwrittenAndThePlayerIsToldOnce) {
  // The stored 9 differs from the default 0 used below, so the test can tell whether the old value
  // was read.
  const std::string good = R"({"best": {"type": "int", "value": 9}})";
  struct Case {
    const char* what;
    std::function<void(const fs::path& file)> breakIt;
    bool keepsValues;  // the old values are still read this run
  };
  // The link points to its own name, so resolving it never ends. The failing save comes from a
  // folder that occupies the temporary name of this process, which leaves the good file readable;
  // that is why only this case keeps its values.
  std::vector<Case> cases = {
      {"a folder where the file should be", [](const fs::path& f) { fs::remove(f), fs::create_directory(f); }, false},
      {"a link that loops", [](const fs::path& f) { fs::remove(f), fs::create_symlink(f.filename(), f); }, false},
      {"a save that fails",
       [](const fs::path& f) { fs::create_directory(f.string() + ".tmp" + std::to_string(::getpid())); }, true},
  };
  if (::geteuid() != 0)  // permissions do not stop root
    cases.push_back(
        {"a file without read permission", [](const fs::path& f) { fs::permissions(f, fs::perms::none); }, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    const fs::path file = PlayerPrefs::FilePath();
    std::ofstream(file) << good;
    c.breakIt(file);
    std::error_code ec;
    // The error code overload returns false for the looping link instead of throwing.
    const bool plainFile = fs::is_regular_file(file, ec);
    // A file without read permission gives an empty text here and again after the saves, so a
    // readable replacement would show up as a difference.
    const std::string before = plainFile ? FileText(file) : "";
    PlayerPrefs::Reload();
    int told = 0;
    PlayerPrefs::OnSaveProblem([&] { ++told; });
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("best", 0), c.keepsValues ? 9 : 0);
    // Three failing saves, so that a notice or log line repeated per save would be counted.
    for (int save = 0; save < 3; ++save) {
      PlayerPrefs::SetInt("best", 10 + save);
      EXPECT_FALSE(PlayerPrefs::Save());
    }
    EXPECT_FALSE(PlayerPrefs::SavingWorks());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    // symlink_status looks at the link itself; following the looping one would fail.
    EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
    EXPECT_EQ(fs::is_regular_file(file, ec), plainFile);
    if (plainFile) {
      EXPECT_EQ(FileText(file), before);
    }
    // The callback refers to the local counter, so it must be cleared before the counter goes out
    // of scope.
    PlayerPrefs::OnSaveProblem(nullptr);
    fs::remove_all(dataDir_);
  }
}

TEST_F(PlayerPrefsTest, AFolderThatCannotBeWrittenIsRefusedWithTheNotice) {
  fs::create_directories(dataDir_);
  std::ofstream(dataDir_ / "plain-file") << "x";
  // The path runs through a plain file, so the folder cannot be created, not even by root, whom
  // permissions would not stop.
  System::SetPersistentDataPathOverride((dataDir_ / "plain-file" / "data").string());
  PlayerPrefs::Reload();
  int told = 0;
  PlayerPrefs::OnSaveProblem([&] { ++told; });
  LogCapture log;
  PlayerPrefs::SetInt("best", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(log.Contains("cannot be written"));
  PlayerPrefs::OnSaveProblem(nullptr);
  System::SetPersistentDataPathOverride(dataDir_.string());
}

TEST_F(PlayerPrefsTest, TemporaryFilesOfKilledSavesAreRemovedAtStart) {
  fs::create_directories(dataDir_);
  // A child that has exited and been waited for leaves a process number that no longer belongs to
  // a running writer.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string file = PlayerPrefs::FilePath();
  const std::string dead = file + ".tmp" + std::to_string(gone);
  // The parent process is still running, so its number stands for a live writer.
  const std::string live = file + ".tmp" + std::to_string(::getppid());
  const std::string other = (dataDir_ / "notes.tmp1").string();
  for (const std::string& f : {dead, live, other}) std::ofstream(f) << "{";
  PlayerPrefs::Reload();
  // The result does not matter: this first access after Reload is what sets off the cleanup.
  PlayerPrefs::HasKey("any");
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(live)) << "a writer still running keeps its file";
  EXPECT_TRUE(fs::exists(other));
}

TEST_F(PlayerPrefsTest, ADamagedFileThatCannotBeMovedAsideIsLeftAsItIsAndNeverOverwritten) {
  // A data folder so deep that the file's name fits the path limit but its aside name does not.
  fs::path dir = dataDir_;
  // With a PATH_MAX of 4096 the folder path has 4076 characters. "/prefs.json" brings it to 4087,
  // which fits, while "/prefs.json.broken-" reaches 4095 and leaves no room for a stamp beside the
  // terminating zero. The loop below builds the path from names of at most 200 characters, because
  // a single name is limited as well.
  const size_t length = PATH_MAX - 20;  // + "/prefs.json" fits, + "/prefs.json.broken-<stamp>" does not
  while (dir.string().size() < length) dir /= std::string(std::min<size_t>(200, length - dir.string().size() - 1), 'd');
  fs::create_directories(dir);
  System::SetPersistentDataPathOverride(dir.string());
  const std::string garbage = "{not json";
  std::ofstream(PlayerPrefs::FilePath()) << garbage;
  PlayerPrefs::Reload();
  LogCapture log;
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text.find("kept as"), std::string::npos) << log.Lines()[0].text;
  EXPECT_NE(log.Lines()[0].text.find("nor moved aside"), std::string::npos) << log.Lines()[0].text;
  PlayerPrefs::SetInt("k", 1);
  // The damaged file still holds the name, so saving has to fail rather than replace it.
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(FileText(PlayerPrefs::FilePath()), garbage);
  System::SetPersistentDataPathOverride(dataDir_.string());
}

// A file far larger than the store ever writes is not read at all: it is kept aside with one
// line, and the game starts afresh and saves.
TEST_F(PlayerPrefsTest, AFileOverTheCapIsKeptAsideUnread) {
  fs::create_directories(dataDir_);
  const fs::path file = PlayerPrefs::FilePath();
  // The text is a valid store before the file is stretched, so the missing key below comes from
  // the size and what the stretching adds.
  std::ofstream(file) << R"({"best": {"type": "int", "value": 9}})";
  fs::resize_file(file, 1ull << 30);  // a gigabyte, sparse: reading it whole would take a gigabyte
  PlayerPrefs::Reload();
  LogCapture log;
  EXPECT_FALSE(PlayerPrefs::HasKey("best"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("larger than 4 MiB"), std::string::npos) << log.Lines()[0].text;
  PlayerPrefs::SetInt("best", 1);
  EXPECT_TRUE(PlayerPrefs::Save());
  int kept = 0;
  for (auto& e : fs::directory_iterator(dataDir_))
    kept += e.path().filename().string().rfind("prefs.json.broken-", 0) == 0 && fs::file_size(e.path()) == 1ull << 30;
  // The count includes the size, so a cut or rewritten copy would not pass as the kept file.
  EXPECT_EQ(kept, 1);
}
