// The game killed with SIGKILL at random moments of play, started again and continued: the board
// and the score are those of the last completed step before the kill, every time, and the game
// plays on from there exactly as it would have.
//
// Each seed's game is played once to the end as a reference (the state after every completed
// step). Then the same game is played again in fresh processes, each killed somewhere in one
// press, from its first frame through its animations to long after; the file then holds the step
// before that press, or the press itself once it completed. Kills run in parallel processes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/ScriptedProgram.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr int kSeeds = 8;
constexpr int kKillsPerSeed = 25;  // 200 in all
constexpr int kMaxPresses = 14;
// Generous: a sanitizer build on two busy cores answers a `state` in well under a second.
constexpr int kAnswerWithinMs = 60000;

// Where the programs on a data folder write their standard error, beside the folder.
fs::path ErrorLogOf(const fs::path& dataDir) { return dataDir.string() + ".stderr"; }

// The end of that log, for a failure's message (a sanitizer's report is at its end).
std::string ErrorLogTail(const fs::path& dataDir) {
  std::ifstream in(ErrorLogOf(dataDir));
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.empty() ? "" : "\nits standard error ends:\n" + text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
}

// One run of the program, driven through its standard input and output.
class GameProcess {
 public:
  GameProcess(const fs::path& dataDir, unsigned seed) {
    const testing_support::ScriptedProgram program =
        testing_support::StartScriptedProgram(SKEWERS_EXECUTABLE,
                                              {"--headless", "--scene", "MainQX03", "--seed", std::to_string(seed),
                                               "--lang", "en", "--data-dir", dataDir.string(), "--script", "-"},
                                              ErrorLogOf(dataDir).string());
    pid_ = program.pid;
    input_ = program.commands;
    output_ = program.answers;
  }
  ~GameProcess() {
    if (input_ >= 0) ::close(input_);
    if (output_ >= 0) ::close(output_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  std::string errors;  // the error lines answered so far

  void Send(const std::string& command) {
    const std::string line = command + "\n";
    if (::write(input_, line.data(), line.size()) < 0) return;
  }
  // Runs the commands, then answers the state after them (null when the program is gone).
  // Whatever other lines the commands answer are passed over.
  json State(std::initializer_list<std::string> commands = {}) {
    for (const std::string& c : commands) Send(c);
    Send("state");
    for (std::string line; ReadLine(line);) {
      json answer = json::parse(line, nullptr, false);
      if (answer.is_object() && answer.contains("panels")) return answer;
      if (line.rfind("error:", 0) == 0) errors += line + "\n";
    }
    return nullptr;
  }
  void Kill() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  // The next answer line; false once the program is gone or has not answered in kAnswerWithin
  // (a stuck game fails the test with a line rather than holding it until ctest's timeout).
  bool ReadLine(std::string& line) {
    for (;;) {
      const size_t end = pending_.find('\n');
      if (end != std::string::npos) {
        line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return true;
      }
      if (output_ < 0) return false;
      pollfd ready{output_, POLLIN, 0};
      if (::poll(&ready, 1, kAnswerWithinMs) <= 0) {
        errors += "no answer within " + std::to_string(kAnswerWithinMs / 1000) + " s\n";
        return false;
      }
      char chunk[4096];
      const ssize_t got = ::read(output_, chunk, sizeof chunk);
      if (got <= 0) return false;
      pending_.append(chunk, static_cast<size_t>(got));
    }
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string pending_;
};

// What must survive: the board and the score.
json Kept(const json& state) { return {{"board", state["board"]}, {"score", state["score"]}}; }

// Presses until the board takes presses again, a dialog waits or the game is over.
json Settle(GameProcess& game) {
  json state = game.State({"frames 15"});
  for (int i = 0; i < 40 && !state.is_null(); ++i) {
    if (state["isClick"] == true || state["panels"]["result"] == true) break;
    state = game.State({"wait 0.5"});
  }
  return state;
}

struct Reference {
  int diff = 1;
  std::vector<std::string> presses;
  std::vector<json> kept;  // after the start and after every press
  std::vector<bool> over;  // the game was over after that press
};

fs::path NewDataDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("skewers-kill-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::remove(ErrorLogOf(dir));
  fs::create_directories(dir);
  std::ofstream(dir / "prefs.json") << R"({"qx03_historic_index":{"type":"int","value":99}})";
  return dir;
}

json StartGame(GameProcess& game, int diff) {
  game.State({"press Start", "frames 3", "press Diff0" + std::to_string(diff)});
  return Settle(game);
}

// The seed's game, played to its end or kMaxPresses, with presses drawn from the seed.
Reference PlayReference(unsigned seed) {
  Reference ref;
  ref.diff = 1 + static_cast<int>(seed % 7);
  const fs::path dir = NewDataDir("ref-" + std::to_string(seed));
  GameProcess game(dir, seed);
  json state = StartGame(game, ref.diff);
  ref.kept.push_back(Kept(state));
  ref.over.push_back(false);
  std::mt19937 choose(seed);
  while (!state.is_null() && static_cast<int>(ref.presses.size()) < kMaxPresses && state["panels"]["result"] != true) {
    std::string press;
    if (state["panels"]["messageBox"] == true) {
      press = "MsgOK";
    } else {
      const int lanes = state["board"]["lineNum"].get<int>();
      const int pick = std::uniform_int_distribution<int>(-2, lanes - 1)(choose);
      press = pick < 0 ? "Next" : "Arrow" + std::to_string(pick);
    }
    game.Send("press " + press);
    state = Settle(game);
    ref.presses.push_back(press);
    ref.kept.push_back(Kept(state));
    ref.over.push_back(state["panels"]["result"] == true);
  }
  fs::remove_all(dir);
  fs::remove(ErrorLogOf(dir));
  return ref;
}

// Where a kill left the game: before its press, after it, or over.
enum class Outcome { Before, After, Over, Wrong };

// One kill in press k + 1 (k presses completed before), the restart and Continue; `failure`
// says what went wrong.
Outcome KillOnce(const Reference& ref, unsigned seed, int k, int delayMicros, int run, std::string& failure) {
  const fs::path dir = NewDataDir(std::to_string(seed) + "-" + std::to_string(run));
  {
    GameProcess game(dir, seed);
    StartGame(game, ref.diff);
    for (int i = 0; i < k; ++i) {
      game.Send("press " + ref.presses[static_cast<size_t>(i)]);
      Settle(game);
    }
    // The press and its animations run while the kill comes.
    game.Send("press " + ref.presses[static_cast<size_t>(k)]);
    game.Send("frames 600");
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
    game.Kill();
  }
  GameProcess again(dir, seed + 1000);
  json state = again.State({"frames 2"});
  Outcome outcome = Outcome::Wrong;
  const std::string where = "seed " + std::to_string(seed) + ", killed in press " + std::to_string(k + 1) + " (" +
                            ref.presses[static_cast<size_t>(k)] + ") after " + std::to_string(delayMicros) + " us: ";
  if (state.is_null()) {
    failure = where + "the game does not start again " + again.errors;
  } else if (state["savedGame"] != true) {
    // Only a game that the press ended may be gone.
    if (!ref.over[static_cast<size_t>(k + 1)])
      failure = where + "no saved game";
    else
      outcome = Outcome::Over;
  } else {
    state = again.State({"press Continue"});
    const json restored = Kept(state);
    int step = -1;
    for (int j : {k, k + 1})
      if (restored == ref.kept[static_cast<size_t>(j)]) step = j;
    if (step < 0) {
      failure = where + again.errors + "restored " + restored.dump() + "\nexpected " +
                ref.kept[static_cast<size_t>(k)].dump() + "\nor " + ref.kept[static_cast<size_t>(k + 1)].dump();
    } else {
      outcome = step == k ? Outcome::Before : Outcome::After;
      // The game plays on as it would have.
      if (step < static_cast<int>(ref.presses.size())) {
        again.Send("press " + ref.presses[static_cast<size_t>(step)]);
        if (Kept(Settle(again)) != ref.kept[static_cast<size_t>(step + 1)]) {
          failure = where + again.errors + "plays on differently";
          outcome = Outcome::Wrong;
        }
      }
    }
  }
  if (!failure.empty()) failure += ErrorLogTail(dir);
  fs::remove_all(dir);
  fs::remove(ErrorLogOf(dir));
  return outcome;
}

TEST(KillAndContinue, TheLastCompletedStepComesBackAfterEveryKill) {
  ::signal(SIGPIPE, SIG_IGN);
  std::vector<Reference> refs(kSeeds);
  for (int s = 0; s < kSeeds; ++s) refs[static_cast<size_t>(s)] = PlayReference(static_cast<unsigned>(s + 1));

  struct Job {
    int seed, k, delay, run;
  };
  std::vector<Job> jobs;
  std::mt19937 random(2024);
  for (int s = 0; s < kSeeds; ++s) {
    const Reference& ref = refs[static_cast<size_t>(s)];
    ASSERT_FALSE(ref.presses.empty()) << "seed " << s + 1 << " made no press";
    for (int n = 0; n < kKillsPerSeed; ++n) {
      const int k = std::uniform_int_distribution<int>(0, static_cast<int>(ref.presses.size()) - 1)(random);
      // From within the press's first frame to long after its animations (600 frames).
      const int delay = std::uniform_int_distribution<int>(0, 15000)(random);
      jobs.push_back({s, k, delay, static_cast<int>(jobs.size())});
    }
  }
  std::atomic<size_t> next{0};
  std::mutex mutex;
  std::vector<std::string> failures;
  std::map<Outcome, int> outcomes;
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([&] {
      for (size_t i; (i = next++) < jobs.size();) {
        const Job& job = jobs[i];
        std::string failure;
        const Outcome outcome = KillOnce(refs[static_cast<size_t>(job.seed)], static_cast<unsigned>(job.seed + 1),
                                         job.k, job.delay, job.run, failure);
        std::lock_guard<std::mutex> lock(mutex);
        ++outcomes[outcome];
        if (!failure.empty()) failures.push_back(std::move(failure));
      }
    });
  for (auto& w : workers) w.join();
  EXPECT_EQ(jobs.size(), static_cast<size_t>(kSeeds * kKillsPerSeed));
  for (const std::string& f : failures) ADD_FAILURE() << f;
  // The kills fell both before and after presses completed.
  EXPECT_GT(outcomes[Outcome::Before], 0);
  EXPECT_GT(outcomes[Outcome::After], 0);
  std::printf("kills: %d before the press completed, %d after, %d with the game over, %d wrong\n",
              outcomes[Outcome::Before], outcomes[Outcome::After], outcomes[Outcome::Over], outcomes[Outcome::Wrong]);
}

}  // namespace
