// The window loop on SDL's dummy video driver: a script runs between frames, mouse presses land
// in canvas space through the canvas scale, keys press their bound buttons, minimising pauses,
// and a screenshot shows the window's picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/WindowLoop.h"
#include "game/screens/GameCanvasScaler.h"
#include "platform/driver/CommandLines.h"
#include "platform/ui/Button.h"
#include "support/SdlTestSupport.h"

using namespace platform;

namespace {
// Counts what reached the scene during the loop. The two minimise rounds have separate counters,
// so a lost resume shows which way of coming back caused it.
struct Seen {
  int mouseClicks = 0, keyClicks = 0, pauses = 0, resumes = 0;
  int maximisedPauses = 0, maximisedResumes = 0;  // minimised, then back maximised
  int screenW = 0, screenH = 0;
};
// Global because FakeUser and the buttons' listeners write to it from inside the loop, while the
// test reads it afterwards.
Seen seen;

// Plays the part of the person at the window: on its third frame it clicks, types and
// minimises the window, through SDL's own event queue.
class FakeUser : public Behaviour<FakeUser> {
 public:
  void onUpdate() override {
    // The second minimise round waits one frame so that onPause can tell the rounds apart by
    // frames_.
    if (++frames_ == 4) PushWindowEvents({SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED});
    if (frames_ != 3) return;
    seen.screenW = Screen::width(), seen.screenH = Screen::height();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 270, e.button.y = 480;  // the window's centre: canvas (540, 960) at half scale
    SDL_PushEvent(&e);
    // Only the type changes, so the release keeps the button and position of the press and the two
    // make one click on the same spot.
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    // SDL_Event is a union, so it is cleared before reuse; otherwise mouse data would show through
    // as key fields.
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_PAGEDOWN;
    SDL_PushEvent(&e);
    PushWindowEvents({SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED});
  }
  void onPause(bool paused) override {
    // The first round's events arrive before the next onUpdate, while frames_ is still 3; the
    // second round's arrive with frames_ at 4 or more.
    if (frames_ == 3)
      ++(paused ? seen.pauses : seen.resumes);
    else
      ++(paused ? seen.maximisedPauses : seen.maximisedResumes);
  }

 private:
  // SDL_PushEvent copies the event into the queue, so a local one is enough, and the queue keeps
  // the order of the list.
  static void PushWindowEvents(std::initializer_list<Uint8> events) {
    for (Uint8 event : events) {
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.event = event;
      SDL_PushEvent(&e);
    }
  }
  int frames_ = 0;
};

// Both anchors sit at the canvas's (0, 0) corner, so centre is a plain canvas position with y
// upwards. The listener keeps the counter pointer, which must therefore outlive the button.
void AddButton(SceneObject* canvas, const std::string& id, Vec2 centre, unsigned rgb, int* counter) {
  SceneObject* o = World::Get().CreateObject(id, canvas);
  o->anchorMin = o->anchorMax = {0, 0};
  o->sizeDelta = {200, 200};
  o->anchoredPosition = centre;
  o->AddComponent<Image>()->color = Color::Hex(rgb);
  auto* button = o->AddComponent<Button>();
  button->id = id;
  button->AddListener([counter] { ++*counter; });
}

class WindowLoopTest : public testing_support::WorldTest {};
}  // namespace

TEST_F(WindowLoopTest, InputReachesButtonsAndScriptsRunBetweenFrames) {
  // The counters are global, so a repeated run in the same process would otherwise add to the old
  // ones.
  seen = {};
  World::RegisterScene("WindowLoopTestScene", [](World& w) {
    SceneObject* canvas = w.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<screens::GameCanvasScaler>();
    AddButton(canvas, "Mouse", {540, 960}, 0x00ff00, &seen.mouseClicks);
    AddButton(canvas, "Key", {200, 200}, 0x0000ff, &seen.keyClicks);
    canvas->AddComponent<FakeUser>();
  });
  // The binding refers to the button by its id, the "Key" given to AddButton in the scene.
  EventSystem::Get().BindKey(platform::Key::PageDown, "Key");
  std::filesystem::create_directories(dataDir_);
  const std::string shot = (dataDir_ / "window.png").string(), script = (dataDir_ / "script.txt").string();
  // Six frames leave room for the input of frames 3 and 4 to be handled before the picture is
  // taken. The temporary stream closes at the end of this statement, so the script is complete on
  // disk before the loop opens it.
  std::ofstream(script) << "frames 6\nscreenshot " << shot << "\nquit\n";

  app::Options options;
  options.script = script;
  world().LoadScene("WindowLoopTestScene");
  testing::internal::CaptureStdout();
  const int status = app::RunWindowLoop(options);
  const std::string out = testing::internal::GetCapturedStdout();

  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(seen.screenW, 540);
  EXPECT_EQ(seen.screenH, 960);
  EXPECT_EQ(seen.mouseClicks, 1);
  EXPECT_EQ(seen.keyClicks, 1);
  EXPECT_EQ(seen.pauses, 1);
  EXPECT_EQ(seen.resumes, 1);
  EXPECT_EQ(seen.maximisedPauses, 1);
  EXPECT_EQ(seen.maximisedResumes, 1) << "a window that comes back maximised goes on";
  EXPECT_NE(out.find("\"screenshot\""), std::string::npos) << out;

  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_TRUE(loaded) << IMG_GetError();
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(pixels->w, 540);
  // Rows are stepped by pitch, which may exceed width times 4; RGBA32 stores the bytes as R, G, B,
  // A on any byte order.
  auto at = [pixels](int x, int y) {
    const auto* p = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(270, 480), (std::vector<int>{0, 255, 0}));
  EXPECT_EQ(at(100, 860), (std::vector<int>{0, 0, 255}));  // canvas (200, 200) at half scale, y down
  SDL_FreeSurface(pixels);
}

// The window's script reader keeps the driver's cap: a script whose line never ends is one error
// line and status 1, after the commands before it ran.
TEST_F(WindowLoopTest, AScriptLineThatNeverEndsEndsTheWindowedRunWithOneErrorLine) {
  World::RegisterScene("WindowLoopEmptyScene", [](World& w) { w.CreateObject("Canvas")->AddComponent<Canvas>(); });
  std::filesystem::create_directories(dataDir_);
  const std::string script = (dataDir_ / "script.txt").string();
  std::ofstream(script) << "frames 1\n" << std::string(platform::kMaxCommandLine + 1, 'x') << "\nstate\n";
  for (const std::string& source : {script, std::string("/dev/zero")}) {
    SCOPED_TRACE(source);
    app::Options options;
    options.script = source;
    world().LoadScene("WindowLoopEmptyScene");
    testing::internal::CaptureStdout();
    const int status = app::RunWindowLoop(options);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 1) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), source == script ? 2 : 1) << out;
    EXPECT_NE(out.find("error: a command line is longer than 64 KiB"), std::string::npos) << out;
    EXPECT_EQ(out.find("\"prefs\""), std::string::npos) << "nothing after the long line runs";
  }
}
