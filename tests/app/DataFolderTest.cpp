// Two copies of the program on one data folder, and what killed copies leave there: the first
// copy keeps the folder, a second one plays without writing a byte of it; the temporary files of
// every kind of save whose writer is gone are cleared at the next start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ScriptedProgram.h"

namespace fs = std::filesystem;

namespace {
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int Lines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

int ErrorLines(const std::string& log) {
  int count = 0;
  for (size_t at = log.find("[error]"); at != std::string::npos; at = log.find("[error]", at + 1)) ++count;
  return count;
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("skewers-datafolder-" + std::to_string(::getpid()));
    data_ = work_ / "data";
    fs::remove_all(work_);
    fs::create_directories(data_);
  }
  void TearDown() override { fs::remove_all(work_); }

  // The program headless on the data folder with `script` (a path, or "-" with input from
  // `input`); its exit status, and its output and log in out_ and err_.
  int Run(const std::string& script, const std::string& input = "") {
    const fs::path in = work_ / "in.txt", out = work_ / "out.txt", err = work_ / "err.txt";
    std::ofstream(in) << input;
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 " + Quoted(SKEWERS_EXECUTABLE) +
                                " --headless --seed 1 --data-dir " + Quoted(data_.string()) + " --script " +
                                Quoted(script) + " < " + Quoted(in.string()) + " > " + Quoted(out.string()) + " 2> " +
                                Quoted(err.string());
    const int raw = std::system(command.c_str());
    out_ = ReadText(out);
    err_ = ReadText(err);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  // A copy of the program that holds the data folder until Stop: it reads its commands from a
  // pipe that stays open. Returns once the copy has answered its first command.
  void StartFirstCopy() {
    const testing_support::ScriptedProgram program = testing_support::StartScriptedProgram(
        SKEWERS_EXECUTABLE, {"--headless", "--seed", "1", "--data-dir", data_.string(), "--script", "-"});
    ASSERT_GT(program.pid, 0);
    first_ = program.pid;
    commands_ = program.commands;
    answers_ = program.answers;
    Say("frames 1\n");
  }
  // Sends commands to the first copy and waits for its answer line.
  void Say(const std::string& line) {
    ASSERT_EQ(::write(commands_, line.data(), line.size()), ssize_t(line.size()));
    for (char c = 0; c != '\n';) ASSERT_EQ(::read(answers_, &c, 1), 1) << "the first copy stopped";
  }
  // Ends the first copy: `quit` (it saves on the way out) or a kill.
  void StopFirstCopy(bool kill) {
    if (kill)
      ::kill(first_, SIGKILL);
    else
      Say("quit\n");
    ::close(commands_);
    ::close(answers_);
    int status = 0;
    ::waitpid(first_, &status, 0);
  }

  fs::path work_, data_;
  std::string out_, err_;
  pid_t first_ = -1;
  int commands_ = -1, answers_ = -1;
};

TEST_F(DataFolderTest, ASecondCopyOnTheFolderPlaysWithoutWritingItUntilTheFirstHasGone) {
  const fs::path prefs = data_ / "prefs.json", script = work_ / "play.txt";
  // As another version could have written it: a copy that saves writes it in its own layout.
  const std::string kept = R"({"QX03MaxScore2":{"type":"int","value":250}})";
  std::ofstream(script) << "frames 5\nstate\nquit\n";
  for (const bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "the first copy is killed" : "the first copy quits");
    std::ofstream(prefs) << kept;
    StartFirstCopy();
    EXPECT_EQ(Run(script.string()), 0) << err_;
    EXPECT_EQ(ReadText(prefs), kept) << "the second copy wrote the folder";
    EXPECT_NE(err_.find("another copy of the game is using the data folder"), std::string::npos) << err_;
    EXPECT_EQ(ErrorLines(err_), 1) << "one clear line: " << err_;
    EXPECT_NE(out_.find(R"("QX03MaxScore2":250)"), std::string::npos) << "it plays with what was saved: " << out_;
    StopFirstCopy(kill);

    // With the first copy gone, killed or not, the next copy keeps the folder and saves.
    std::ofstream(prefs) << kept;
    EXPECT_EQ(Run(script.string()), 0) << err_;
    EXPECT_EQ(err_.find("another copy"), std::string::npos) << err_;
    EXPECT_NE(ReadText(prefs), kept) << "the only copy saved nothing";
    EXPECT_NE(ReadText(prefs).find("250"), std::string::npos);
  }
}

TEST_F(DataFolderTest, TemporaryFilesOfEverySaveWhoseWriterIsGoneAreRemovedAtStart) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = ".tmp" + std::to_string(gone), live = ".tmp" + std::to_string(::getpid());
  fs::create_directories(data_ / "DB");
  fs::create_directories(data_ / "replays");
  struct Case {
    fs::path file;
    bool stays;
  };
  const Case cases[] = {
      {data_ / ("prefs.json" + dead), false},
      {data_ / ("savedgame.bin" + dead), false},
      {data_ / "DB" / ("MGameConfig.table" + dead), false},
      {data_ / "replays" / ("game-1.bin" + dead), false},
      {data_ / ("savedgame.bin" + live), true},  // a writer still running keeps its file
      {data_ / "notes.txt", true},
      {data_ / "savedgame.bin.tmpx", true},
  };
  for (const Case& c : cases) std::ofstream(c.file) << "half a save";
  fs::create_directories(data_ / ("folder" + dead));  // never a writer's file
  const fs::path script = work_ / "quit.txt";
  std::ofstream(script) << "quit\n";
  EXPECT_EQ(Run(script.string()), 0) << err_;
  for (const Case& c : cases) EXPECT_EQ(fs::exists(c.file), c.stays) << c.file;
  EXPECT_TRUE(fs::is_directory(data_ / ("folder" + dead)));
}

// A script that never ends a line, or cannot be read to its end, is one error line and status 1,
// at once: the rest of such input cannot be trusted.
TEST_F(DataFolderTest, AScriptLineWithoutEndOrAScriptThatCannotBeReadEndsTheRunWithOneLine) {
  struct Case {
    const char* what;
    std::string script, input, says;
  };
  const Case cases[] = {
      {"a line that never ends", "/dev/zero", "", "longer than 64 KiB"},
      {"a line over the cap on a pipe", "-", "frames 1\n" + std::string(70000, 'x') + "\nstate\n",
       "longer than 64 KiB"},
      // Reading the program's own memory from address 0 fails (EIO) at the first byte.
      {"a read error", "/proc/self/mem", "", "cannot be read to its end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Run(c.script, c.input), 1) << err_;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    ASSERT_GE(Lines(out_), 1) << out_;
    const size_t lastBreak = out_.size() >= 2 ? out_.rfind('\n', out_.size() - 2) : std::string::npos;
    const std::string last = out_.substr(lastBreak == std::string::npos ? 0 : lastBreak + 1);
    EXPECT_EQ(last.rfind("error: ", 0), 0u) << out_;
    EXPECT_NE(last.find(c.says), std::string::npos) << out_;
    EXPECT_EQ(out_.find("\"prefs\""), std::string::npos) << "nothing after the broken line runs: " << out_;
  }
}

}  // namespace
