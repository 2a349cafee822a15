// The automation driver, in-process and through the program's entry point.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/Application.h"
#include "platform/driver/Driver.h"
#include "platform/ui/Button.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
class DriverTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SceneObject* canvas = world().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* o = world().CreateObject("Go", canvas);
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    b->id = "Go";
    b->AddListener([this] { ++clicks; });
    SceneObject* hidden = world().CreateObject("Hidden", canvas);
    hidden->AddComponent<Image>();
    hidden->AddComponent<Button>()->id = "Hidden";
    hidden->SetActive(false);
    o->AddComponent<Label>()->text = "去";
  }
  // Runs a script; returns the output lines.
  std::vector<std::string> Run(const std::string& script, int* status = nullptr) {
    Driver driver([] { World::Get().Frame(1.0 / 60.0); });
    std::istringstream in(script);
    std::ostringstream out;
    int s = driver.Run(in, out);
    if (status) *status = s;
    std::vector<std::string> lines;
    std::istringstream split(out.str());
    for (std::string l; std::getline(split, l);) lines.push_back(l);
    return lines;
  }
  int clicks = 0;
};
}  // namespace

TEST_F(DriverTest, FramesStateAndQuit) {
  int status = -1;
  auto lines = Run("frames 10\nstate\nquit\nstate\n", &status);
  ASSERT_EQ(lines.size(), 1u);  // nothing after quit
  auto state = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(state["frame"], 10);
  EXPECT_NEAR(state["time"].get<double>(), 10.0 / 60.0, 1e-3);
  EXPECT_TRUE(state.contains("prefs"));
  EXPECT_EQ(status, 0);
}

TEST_F(DriverTest, PressAndTapReachButtons) {
  Driver::AddStateField("clicks", [this] { return clicks; });
  auto lines = Run("press Go\ntap 540 960\nwait 0.5\nstate\n");
  Driver::RemoveStateField("clicks");
  ASSERT_EQ(lines.size(), 1u);
  auto state = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(state["clicks"], 2);
  EXPECT_EQ(state["frame"], 2 + 30);
}

TEST_F(DriverTest, FailuresPrintErrorLinesAndSetTheStatus) {
  const char* bad[] = {"jump 3", "frames x", "frames -1", "press Missing", "press Hidden", "tap 1", "dump Nowhere",
                       "screenshot",
                       // Counts past an hour of game time, and points no float holds.
                       "frames 1e300", "frames 216001", "wait 1e300", "wait 3601", "tap 1e300 0", "tap 0 -1e39"};
  for (const char* command : bad) {
    int status = 0;
    auto lines = Run(std::string(command) + "\nframes 1\n", &status);
    ASSERT_EQ(lines.size(), 1u) << command;
    EXPECT_EQ(lines[0].rfind("error:", 0), 0u) << command;
    EXPECT_EQ(status, 1) << command;
  }
}

TEST_F(DriverTest, DumpShowsTheTree) {
  auto lines = Run("dump Canvas/Go\n");
  ASSERT_EQ(lines.size(), 1u);
  auto tree = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(tree["name"], "Go");
  EXPECT_EQ(tree["text"], "去");
  EXPECT_EQ(tree["active"], true);
  EXPECT_TRUE(tree["sprite"].is_null());
  EXPECT_EQ(tree["scale"], (nlohmann::json{1, 1, 1}));
}

TEST_F(DriverTest, ProgramRunsAScriptHeadless) {
  World::RegisterScene("DriverTestScene", [](World& w) { w.CreateObject("thing"); });
  const std::string script = (dataDir_ / "s.txt").string();
  std::filesystem::create_directories(dataDir_);
  auto run = [&](const std::string& content) {
    { std::ofstream(script) << content; }
    std::string dataArg = dataDir_.string();
    std::vector<std::string> args = {"skewers", "--headless", "--scene", "DriverTestScene", "--seed", "3",
                                     "--data-dir", dataArg, "--script", script};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    int status = app::Run(static_cast<int>(argv.size()), argv.data());
    return std::make_pair(status, testing::internal::GetCapturedStdout());
  };
  auto [ok, out] = run("frames 10\nstate\nquit\n");
  EXPECT_EQ(ok, 0);
  auto state = nlohmann::json::parse(out);
  EXPECT_EQ(state["scene"], "DriverTestScene");
  EXPECT_EQ(state["frame"], 10);
  auto [bad, err] = run("fly\nquit\n");
  EXPECT_EQ(bad, 1);
  EXPECT_EQ(err.rfind("error:", 0), 0u);
}
