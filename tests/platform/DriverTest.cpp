// The automation driver, in-process.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/driver/CommandLines.h"
#include "platform/driver/Driver.h"
#include "platform/ui/Button.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// Feeds text commands to a Driver and checks the lines it prints, parsed as JSON or matched as
// errors. SetUp builds a canvas with a visible button Go, whose listener raises clicks, and an
// inactive button Hidden. Run makes a new Driver for each script, but the world stays, so frames
// and objects carry over between scripts of one test. Each driver frame advances the world by 1/60
// s, which is what the expected frame numbers and times rest on.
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
    // Text outside ASCII, so that the dump has to carry it through unharmed.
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
  // Starts at a value Run must overwrite, so the 0 checked below comes from the run.
  int status = -1;
  auto lines = Run("frames 10\nstate\nquit\nstate\n", &status);
  ASSERT_EQ(lines.size(), 3u);  // nothing after quit
  auto state = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(state["frame"], 10);
  EXPECT_NEAR(state["time"].get<double>(), 10.0 / 60.0, 1e-3);
  EXPECT_TRUE(state.contains("prefs"));
  EXPECT_EQ(status, 0);
}

// Every command answers with exactly one line, so a client on a pipe can wait for each answer;
// the commands that run frames say where the run stands. Comments and blank lines are no commands.
TEST_F(DriverTest, EveryCommandAnswersWithOneLine) {
  struct Case {
    const char* command;
    int frame;  // -1: not a frame answer
  };
  // Frame numbers add up across the script: 3, plus 30 for 0.5 s is 33, then one each for tap and
  // press gives 35; quit runs no frame.
  const Case cases[] = {{"frames 3", 3}, {"wait 0.5", 33}, {"tap 1 1", 34}, {"press Go", 35}, {"state", -1},
                        {"dump", -1},    {"# note", -2},   {"", -2},        {"quit", 35}};
  std::string script;
  for (const Case& c : cases) script += std::string(c.command) + "\n";
  auto lines = Run(script);
  size_t at = 0;
  for (const Case& c : cases) {
    // -2 marks input that gives no answer, so at stays put; -1 answers with an object whose frame
    // is not checked.
    if (c.frame == -2) continue;
    ASSERT_LT(at, lines.size()) << c.command;
    auto answer = nlohmann::json::parse(lines[at++]);
    ASSERT_TRUE(answer.is_object()) << c.command;
    if (c.frame < 0) continue;
    EXPECT_EQ(answer["ok"], true) << c.command;
    EXPECT_EQ(answer["frame"], c.frame) << c.command;
    EXPECT_NEAR(answer["time"].get<double>(), c.frame / 60.0, 1e-3) << c.command;
  }
  EXPECT_EQ(at, lines.size());
}

TEST_F(DriverTest, PressAndTapReachButtons) {
  Driver::AddStateField("clicks", [this] { return clicks; });
  // The point 540, 960 is the centre of Go, so both commands click it. Each takes one frame and
  // 0.5 s takes 30, hence frame 32.
  auto lines = Run("press Go\ntap 540 960\nwait 0.5\nstate\n");
  // The field's lambda holds this, so it must be removed before the fixture goes.
  Driver::RemoveStateField("clicks");
  ASSERT_EQ(lines.size(), 4u);
  auto state = nlohmann::json::parse(lines[3]);
  EXPECT_EQ(state["clicks"], 2);
  EXPECT_EQ(state["frame"], 2 + 30);
}

TEST_F(DriverTest, FailuresPrintErrorLinesAndSetTheStatus) {
  // Hidden exists but is inactive, so press must refuse it like a missing name. 216000 frames are
  // 3600 s, which makes 216001 and 3601 the first whole values past the hour.
  const char* bad[] = {"jump 3", "frames x", "frames -1", "press Missing", "press Hidden", "tap 1", "dump Nowhere",
                       "screenshot",
                       // Counts past an hour of game time, and points no float holds.
                       "frames 1e300", "frames 216001", "wait 1e300", "wait 3601", "tap 1e300 0", "tap 0 -1e39"};
  for (const char* command : bad) {
    int status = 0;
    // The good command after the bad one shows that the script goes on, and that a later success
    // does not reset the status.
    auto lines = Run(std::string(command) + "\nframes 1\n", &status);
    ASSERT_EQ(lines.size(), 2u) << command;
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
  // Go has an Image with no sprite set, which the dump writes as null.
  EXPECT_TRUE(tree["sprite"].is_null());
  EXPECT_EQ(tree["scale"], (nlohmann::json{1, 1, 1}));
}

// `rect` is where an object lands on the canvas after every parent's transform; `shown` is what a
// player sees: inactive, fully transparent and wholly masked objects are not shown.
TEST_F(DriverTest, DumpGivesCanvasRectsAndWhatIsShown) {
  SceneObject* canvas = world().Find("Canvas");
  auto node = [this](const char* name, SceneObject* parent, Vec2 pos, Vec2 size, float alpha = 1) {
    SceneObject* o = world().CreateObject(name, parent);
    o->anchoredPosition = pos, o->sizeDelta = size;
    o->AddComponent<Image>()->color = Color{1, 1, 1, alpha};
    return o;
  };
  SceneObject* box = node("Box", canvas, {100, 50}, {10, 10});
  box->localScale = {2, 2, 1};
  node("Child", box, {5, 0}, {10, 20});
  SceneObject* mask = node("Mask", canvas, {-300, 0}, {100, 100});
  mask->AddComponent<RectMask>();
  node("Inside", mask, {0, 0}, {50, 50});
  node("Partly", mask, {60, 0}, {50, 50});
  node("Outside", mask, {200, 0}, {50, 50});
  node("Faded", canvas, {0, 0}, {50, 50}, 0);
  // Active itself; its parent alone hides it.
  node("UnderHidden", canvas->Find("Hidden"), {0, 0}, {50, 50});

  struct Case {
    const char* path;
    std::vector<float> rect;  // empty: not checked
    bool shown;
  };
  // Child: the centre of Box is 540 + 100, 960 + 50; the offset 5 doubles to 10, giving centre
  // 650, 1010, and the size doubles to 20 by 40, so the lower left corner is 640, 990. The mask
  // spans x 190 to 290: Partly covers 275 to 325 and still shows, Outside begins at 415 and does
  // not, yet its rect is reported uncut.
  const Case cases[] = {
      {"Canvas/Box/Child", {640, 990, 20, 40}, true},
      {"Canvas/Mask/Inside", {215, 935, 50, 50}, true},
      {"Canvas/Mask/Partly", {}, true},
      {"Canvas/Mask/Outside", {415, 935, 50, 50}, false},
      {"Canvas/Faded", {}, false},
      {"Canvas/Hidden", {}, false},
      {"Canvas/Hidden/UnderHidden", {}, false},
      {"Canvas/Go", {490, 910, 100, 100}, true},
  };
  for (const Case& c : cases) {
    auto lines = Run(std::string("dump ") + c.path + "\n");
    ASSERT_EQ(lines.size(), 1u) << c.path;
    auto tree = nlohmann::json::parse(lines[0]);
    if (!c.rect.empty()) {
      EXPECT_EQ(tree["rect"].get<std::vector<float>>(), c.rect) << c.path;
    }
    EXPECT_EQ(tree["shown"], c.shown) << c.path;
  }
  // The whole tree gives the same answer as a dump of one path.
  auto all = nlohmann::json::parse(Run("dump\n")[0]);
  auto& roots = all["children"];
  auto root = std::find_if(roots.begin(), roots.end(), [](auto& r) { return r["name"] == "Canvas"; });
  ASSERT_NE(root, roots.end());
  for (auto& child : (*root)["children"])
    if (child["name"] == "Box") {
      EXPECT_EQ(child["children"][0]["rect"], (nlohmann::json{640, 990, 20, 40}));
    }
}

// A line past the cap ends the run: what follows it on such a stream cannot be trusted. A line
// just at the cap is an ordinary (unknown) command.
TEST_F(DriverTest, ALineOverTheCapGetsOneErrorLineAndEndsTheRun) {
  struct Case {
    std::size_t length;
    std::size_t lines;  // answers before the input ends
    bool ended;         // the run stopped at the long line
  };
  const Case cases[] = {{kMaxCommandLine, 3, false}, {kMaxCommandLine + 1, 2, true}, {10 * kMaxCommandLine, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    int status = 0;
    auto lines = Run("frames 1\n" + std::string(c.length, 'x') + "\nframes 1\n", &status);
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines[1].rfind("error:", 0), 0u);
    EXPECT_EQ(lines[1].find("longer than 64 KiB") != std::string::npos, c.ended) << lines[1];
    EXPECT_EQ(status, 1);
  }
}
