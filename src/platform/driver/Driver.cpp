/*
 * Runs a text script against the world. Run reads lines; Execute splits each into words, steps the
 * game through runFrame_ where needed, and answers with a line of JSON or an "error:" line. A
 * failed command does not stop the script, but it makes Run return 1; quit or unreadable input
 * ends it early. Added commands, state fields and the screenshot function sit in registries shared
 * by all drivers of the process.
 */
#include "platform/driver/Driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "platform/System.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/driver/CommandLines.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {
using json = nlohmann::json;

std::map<std::string, Driver::Command>& Commands() {
  static std::map<std::string, Driver::Command> commands;
  return commands;
}

std::map<std::string, Driver::StateField>& Fields() {
  static std::map<std::string, Driver::StateField> fields;
  return fields;
}
Driver::ScreenshotFn& Screenshot() {
  static Driver::ScreenshotFn fn;
  return fn;
}

// An hour of game time at most per command, in frames or seconds; canvas points far off screen.
constexpr int kMaxFrames = 216000;
constexpr int kMaxWaitSeconds = 3600;
constexpr double kMaxCoordinate = 1e6;

float Round3(float v) { return std::round(v * 1000.0f) / 1000.0f; }

json ColorJson(const Color& c) { return json::array({Round3(c.r), Round3(c.g), Round3(c.b), Round3(c.a)}); }

// True when one of the object's graphics puts something on screen: enabled, not fully
// transparent, with a fill or a text to draw.
bool DrawsSomething(const SceneObject& o) {
  for (auto& c : o.components()) {
    auto* g = dynamic_cast<const Graphic*>(c.get());
    if (!g || !g->enabled() || !g->IsAlive() || g->color.a <= 0) continue;
    // fillAmount matters only for an image in filled mode; other images count as drawn whatever it
    // holds.
    if (auto* img = dynamic_cast<const Image*>(g); img && img->filled && img->fillAmount <= 0) continue;
    if (auto* label = dynamic_cast<const Label*>(g); label && label->text.empty()) continue;
    return true;
  }
  return false;
}

bool HasArea(const Rect& r) { return r.w > 0 && r.h > 0; }

// Canvas units to window pixels: the scale of the canvas the object is on, and the window's
// height for the flip to the window's top-left origin.
struct ToWindow {
  float scale = 1;
  float height = 0;
  // Canvas y grows upwards from the bottom, so the rect's top edge, y + h, becomes the window y.
  // With scale 2 and height 600, {10, 20, 30, 40} gives [20, 480, 60, 80].
  json RectJson(const Rect& r) const {
    return json::array(
        {Round3(r.x * scale), Round3(height - (r.y + r.h) * scale), Round3(r.w * scale), Round3(r.h * scale)});
  }
};

// Placement is handed down the recursion: `fromParent` is what the parent passes to its children,
// Place makes this object's own from it, and ForChildren prepares the next level. The rect, shown,
// hit and px entries appear only for graphics under a canvas.
json DumpObject(const SceneObject& o, const CanvasPlacement& fromParent, bool onCanvas, const ToWindow& window) {
  const Vec3 p = o.localPosition();
  json j = {{"name", o.name()},
            {"active", o.activeSelf()},
            {"position", json::array({Round3(p.x), Round3(p.y), Round3(p.z)})},
            {"scale", json::array({Round3(o.localScale.x), Round3(o.localScale.y), Round3(o.localScale.z)})}};
  if (o.localRotation != 0) j["rotation"] = Round3(o.localRotation);
  if (auto* img = o.GetComponent<Image>()) {
    j["sprite"] = img->sprite ? json(img->sprite->name) : json(nullptr);
    j["colour"] = ColorJson(img->color);
  }
  if (auto* label = o.GetComponent<Label>()) {
    j["text"] = label->text;
    // With both an image and a label on one object, the image's colour is the one reported.
    if (!o.GetComponent<Image>()) j["colour"] = ColorJson(label->color);
  }
  const CanvasPlacement own = Place(o, fromParent);
  if (onCanvas && o.GetComponent<Graphic>()) {
    const Rect r = CanvasBounds(own.toCanvas, o.LocalRect());
    j["rect"] = json::array({Round3(r.x), Round3(r.y), Round3(r.w), Round3(r.h)});
    // An active object can still read as not shown, for instance when its mask cuts it off
    // entirely. Objects drawn over it are not considered.
    j["shown"] = own.active && DrawsSomething(o) && HasArea(r) && (!own.clipped || HasArea(Intersect(r, own.clip)));
    if (auto* button = o.GetComponent<Button>()) {
      // Built from the touch rect, not the drawn one, and given in window pixels, whereas "rect"
      // is in canvas units.
      Rect touch = CanvasBounds(own.toCanvas, button->TouchRect());
      if (own.clipped) touch = Intersect(touch, own.clip);  // a mask clips presses too
      j["hit"] = window.RectJson(touch);
    }
    if (auto* label = o.GetComponent<Label>()) {
      // The vertical scale from the label's units to the canvas, then to the window.
      const float toCanvas = std::hypot(own.toCanvas.c, own.toCanvas.d);
      // The length of (c, d) is the vertical scale whatever the rotation: (0, 2) and (-2, 0) both
      // give 2.
      j["px"] = Round3(static_cast<float>(DrawnFontSize(*label)) * toCanvas * window.scale);
    }
  }
  const CanvasPlacement down = ForChildren(o, own);
  json children = json::array();
  for (auto& c : o.children())
    if (c->IsAlive()) children.push_back(DumpObject(*c, down, onCanvas, window));
  j["children"] = std::move(children);
  return j;
}

// Works out the placement of the parent chain first, so an object dumped by its path gets its
// rects in the same canvas space as in a full dump. The canvas is looked for on the topmost
// object; without one the scale is 1.
json DumpFrom(const SceneObject& o) {
  const SceneObject* root = &o;
  while (root->parent()) root = root->parent();
  const SceneObject* parent = o.parent();
  const Canvas* canvas = root->GetComponent<Canvas>();
  const ToWindow window{canvas ? canvas->scaleFactor() : 1.0f, static_cast<float>(Screen::height())};
  return DumpObject(o, parent ? ForChildren(*parent, PlacementOf(*parent)) : CanvasPlacement{}, canvas != nullptr,
                    window);
}

// The whole text must be a finite number: "1e3" passes, while "12x", "inf" and "1e999" fail. `out`
// may be written even when the result is false.
bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}
}  // namespace

void Driver::AddStateField(const std::string& name, StateField field) { Fields()[name] = std::move(field); }
void Driver::RemoveStateField(const std::string& name) { Fields().erase(name); }
// Execute tries its built-in names first, so an added command called "wait" would not be reached.
// Adding a name twice keeps the later one.
void Driver::AddCommand(const std::string& name, Command command) { Commands()[name] = std::move(command); }
void Driver::SetScreenshot(ScreenshotFn fn) { Screenshot() = std::move(fn); }

json Driver::State() {
  json s = {{"scene", World::Get().sceneName()},
            {"frame", Time::frameCount()},
            {"time", Round3(Time::time())},
            {"lang", SystemLanguageName(System::Language())},
            {"prefs", PlayerPrefs::Snapshot()}};
  // Added fields are written last, so one named like a built-in entry replaces it.
  for (auto& [name, field] : Fields()) s[name] = field();
  return s;
}

// The part before the first slash names a root and the rest is searched below it:
// "Menu/Panel/Play" looks for "Panel/Play" under "Menu". Roots that share a name are tried in
// turn. When nothing matches, the result is null and `error` is set.
json Driver::Dump(const std::string& path, std::string* error) {
  LayoutCanvases();  // rects for the screen as it is now
  if (path.empty()) {
    json roots = json::array();
    for (auto& r : World::Get().roots())
      if (r->IsAlive()) roots.push_back(DumpFrom(*r));
    return {{"name", "/"}, {"children", roots}};
  }
  const size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  for (auto& r : World::Get().roots()) {
    if (!r->IsAlive() || r->name() != rootName) continue;
    if (slash == std::string::npos) return DumpFrom(*r);
    if (SceneObject* o = r->Find(path.substr(slash + 1))) return DumpFrom(*o);
  }
  if (error) *error = "no object at path " + path;
  return nullptr;
}

bool Driver::Done(std::ostream& out) {
  // Rounded as a double: after a few hours of game time a float no longer holds milliseconds.
  const double time = std::round(Time::timeAsDouble() * 1000.0) / 1000.0;
  out << json{{"ok", true}, {"frame", Time::frameCount()}, {"time", time}}.dump() << std::endl;
  return true;
}

// Returns false so that Execute can hand the result straight on. failed_ is not cleared by later
// successes.
bool Driver::Fail(std::ostream& out, const std::string& message) {
  out << "error: " << message << std::endl;
  failed_ = true;
  return false;
}

// Words are split at white space with no quoting, so an argument cannot contain a space.
bool Driver::Execute(const std::string& rawLine, std::ostream& out) {
  std::istringstream words(rawLine);
  std::string command;
  if (!(words >> command) || command[0] == '#') return true;  // blank lines and comments
  std::vector<std::string> args;
  for (std::string w; words >> w;) args.push_back(w);
  // A number in [lo, hi]: a count past the range would run for hours or say nothing.
  auto number = [&](size_t i, double& v, double lo, double hi) {
    return i < args.size() && ParseNumber(args[i], v) && v >= lo && v <= hi;
  };

  if (command == "frames") {
    double n;
    // The count is parsed as a double, so "1e2" means 100 frames, and the floor test turns down
    // 2.5.
    if (args.size() != 1 || !number(0, n, 0, kMaxFrames) || n != std::floor(n))
      return Fail(out, "frames needs a whole number from 0 to " + std::to_string(kMaxFrames));
    for (long i = 0; i < static_cast<long>(n); ++i) runFrame_();
    return Done(out);
  }
  if (command == "wait") {
    double s;
    if (args.size() != 1 || !number(0, s, 0, kMaxWaitSeconds))
      return Fail(out, "wait needs a number of seconds from 0 to " + std::to_string(kMaxWaitSeconds));
    // Sixty frames of 1/60 s may add up to slightly less than 1; without the tolerance "wait 1"
    // could run one frame too many. "wait 0" runs none.
    const double until = Time::timeAsDouble() + s - 1e-9;
    // Game time stands still while the world is paused, so the frame count bounds the loop.
    long guard = 0;
    while (Time::timeAsDouble() < until && guard++ < 10'000'000) runFrame_();
    return Done(out);
  }
  if (command == "tap") {
    double x, y;
    if (args.size() != 2 || !number(0, x, -kMaxCoordinate, kMaxCoordinate) ||
        !number(1, y, -kMaxCoordinate, kMaxCoordinate))
      return Fail(out, "tap needs X and Y");
    // The tap is only queued here; the frame that follows gives the input phase its chance to
    // handle it before the answer is written.
    EventSystem::Get().QueueTap({static_cast<float>(x), static_cast<float>(y)});
    runFrame_();
    return Done(out);
  }
  if (command == "press") {
    if (args.size() != 1) return Fail(out, "press needs a button name");
    EventSystem::Lookup found;
    Button* b = EventSystem::Get().FindButton(args[0], &found);
    if (found == EventSystem::Lookup::Unknown) return Fail(out, "unknown button " + args[0]);
    if (found == EventSystem::Lookup::Inactive) return Fail(out, "button " + args[0] + " is not active");
    // Goes in as a tap at the button's centre, along the same path as "tap", instead of calling
    // the button directly.
    EventSystem::Get().QueueTap(EventSystem::CenterOf(*b));
    runFrame_();
    return Done(out);
  }
  if (command == "state") {
    if (!args.empty()) return Fail(out, "state takes no arguments");
    out << State().dump() << std::endl;
    return true;
  }
  if (command == "dump") {
    if (args.size() > 1) return Fail(out, "dump takes at most one path");
    std::string error;
    json tree = Dump(args.empty() ? "" : args[0], &error);
    // The error text decides, not the tree.
    if (!error.empty()) return Fail(out, error);
    out << tree.dump() << std::endl;
    return true;
  }
  if (command == "screenshot") {
    if (args.size() != 1) return Fail(out, "screenshot needs a file name");
    if (!Screenshot()) return Fail(out, "screenshot needs a renderer (a window or --render offscreen)");
    std::string error;
    if (!Screenshot()(args[0], &error)) return Fail(out, "screenshot failed: " + error);
    out << json{{"screenshot", args[0]}}.dump() << std::endl;
    return true;
  }
  if (command == "quit") {
    quit_ = true;
    return Done(out);
  }
  if (auto extra = Commands().find(command); extra != Commands().end()) {
    json answer;
    std::string error;
    // An added command gets runFrame_ too, so it can step the game itself before it fills in its
    // answer.
    if (!extra->second(args, runFrame_, &answer, &error)) return Fail(out, command + ": " + error);
    out << answer.dump() << std::endl;
    return true;
  }
  return Fail(out, "unknown command " + command);
}

// Unlike a plain Fail, this also ends the script.
void Driver::Stop(std::ostream& out, const std::string& message) {
  Fail(out, message);
  quit_ = true;
}

// quit_ is tested before each read, so nothing after a quit command is taken from the input. A
// clean end of input is not a failure.
int Driver::Run(std::istream& in, std::ostream& out) {
  for (std::string line; !quit_;) {
    const LineRead read = ReadCommandLine(in, line);
    if (read == LineRead::End) break;
    if (read != LineRead::Line) {
      Stop(out, CommandInputProblem(read));
      break;
    }
    Execute(line, out);
  }
  return failed_ ? 1 : 0;
}

}  // namespace platform
