// The program's entry point runs a driver script headless and reports failures in its status.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
using HeadlessProgramTest = testing_support::WorldTest;

TEST_F(HeadlessProgramTest, RunsAScript) {
  World::RegisterScene("DriverTestScene", [](World& w) { w.CreateObject("thing"); });
  const std::string script = (dataDir_ / "s.txt").string();
  // An ofstream does not create missing folders, so the folder must exist before the script is
  // written.
  std::filesystem::create_directories(dataDir_);
  // Each call is a complete run of the program inside this process, returning its exit status and
  // what it wrote to standard output. The inner braces close the script file, and so flush it,
  // before the program reads it.
  auto run = [&](const std::string& content) {
    { std::ofstream(script) << content; }
    std::string dataArg = dataDir_.string();
    std::vector<std::string> args = {"skewers", "--headless", "--scene", "DriverTestScene", "--seed",
                                     "3",       "--data-dir", dataArg,   "--script",        script};
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which must stay alive and unchanged until Run
    // returns.
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    int status = app::Run(static_cast<int>(argv.size()), argv.data());
    return std::make_pair(status, testing::internal::GetCapturedStdout());
  };
  auto [ok, out] = run("frames 10\nstate\nquit\n");
  EXPECT_EQ(ok, 0);
  // Every command answers one line: `frames`, then `state`, then `quit`.
  std::istringstream lines(out);
  std::string framesLine, stateLine;
  std::getline(lines, framesLine);
  std::getline(lines, stateLine);
  EXPECT_EQ(nlohmann::json::parse(framesLine)["frame"], 10);
  auto state = nlohmann::json::parse(stateLine);
  EXPECT_EQ(state["scene"], "DriverTestScene");
  // Still 10: answering `state` advances no frame.
  EXPECT_EQ(state["frame"], 10);
  // One unknown command is enough for status 1, even with a proper `quit` after it. Here err is
  // standard output too, where the error takes the place of the command's answer line.
  auto [bad, err] = run("fly\nquit\n");
  EXPECT_EQ(bad, 1);
  EXPECT_EQ(err.rfind("error:", 0), 0u);
}

TEST_F(HeadlessProgramTest, AScriptThatCannotBeReadStopsTheRunBeforeAnySceneLoads) {
  bool loaded = false;
  // The flag is set only if the scene is really built, which shows how far the run got.
  World::RegisterScene("DriverTestScene", [&loaded](World& w) {
    loaded = true;
    w.CreateObject("thing");
  });
  const std::string missing = (dataDir_ / "no-such-script.txt").string();
  std::vector<std::string> args = {"skewers", "--headless", "--scene", "DriverTestScene", "--script", missing};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStderr();
  const int status = app::Run(static_cast<int>(argv.size()), argv.data());
  const std::string err = testing::internal::GetCapturedStderr();
  // Distinct from the 1 that a failing command gives, and the message goes to standard error
  // rather than among the answers.
  EXPECT_EQ(status, 2);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(err.rfind("skewers: --script cannot read " + missing, 0), 0u) << err;
}

}  // namespace
