#pragma once
// The automation driver: runs the game from a script of commands, one a line, and answers
// every command with exactly one line: a JSON object or an "error:" line. Commands that only
// run frames (frames, wait, tap, press, quit) answer {"ok":true,"frame":F,"time":T}, so a client
// on a pipe can wait for each answer. Output is flushed after every command.
//
//   frames N | wait S | tap X Y | press NAME | state | dump [PATH] | screenshot FILE | quit, and
//   the commands a game adds
#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

class Driver {
 public:
  using StateField = std::function<nlohmann::json()>;
  // Adds (or replaces) a field of the `state` answer; game modules add theirs.
  static void AddStateField(const std::string& name, StateField field);
  static void RemoveStateField(const std::string& name);
  // Adds (or replaces) a command of the game's own (`replay FILE`). It gets the words after its
  // name and the frame runner, and answers one JSON object, or false with an error message.
  using Command = std::function<bool(const std::vector<std::string>& args, const std::function<void()>& runFrame,
                                     nlohmann::json* answer, std::string* error)>;
  static void AddCommand(const std::string& name, Command command);
  static nlohmann::json State();
  // The object tree from a path ("" for every root). Each drawn object also gives its `rect` on
  // the canvas [x, y, w, h] (reference units, origin bottom-left, after every parent's
  // transform) and `shown`: false when it or an ancestor is inactive, it draws nothing (fully
  // transparent, empty) or a mask clips it wholly. A button also gives `hit`, its touch area in
  // window pixels [x, y, w, h] (origin top-left, as the window counts), and a label `px`, the
  // pixel height of its font in the window.
  static nlohmann::json Dump(const std::string& path, std::string* error);

  // Writes a PNG of the current frame; set by a renderer. False with a message on failure.
  using ScreenshotFn = std::function<bool(const std::string& file, std::string* error)>;
  static void SetScreenshot(ScreenshotFn fn);

  // Runs one frame of the game; set by the loop that owns the frame timing.
  using FrameFn = std::function<void()>;
  explicit Driver(FrameFn runFrame) : runFrame_(std::move(runFrame)) {}

  // Runs one command; false when it failed (its error line is already written).
  bool Execute(const std::string& line, std::ostream& out);
  // Runs commands until the input ends or `quit`; returns the exit status (0, or 1 after any failure).
  // A line over the cap, or an input that cannot be read to its end, gets one error line and
  // ends the run (CommandLines.h).
  int Run(std::istream& in, std::ostream& out);
  // Ends the run with one error line: the rest of the input cannot be trusted.
  void Stop(std::ostream& out, const std::string& message);
  bool quitRequested() const { return quit_; }
  bool anyFailed() const { return failed_; }

 private:
  bool Done(std::ostream& out);  // the answer of a command that ran
  bool Fail(std::ostream& out, const std::string& message);
  FrameFn runFrame_;
  bool quit_ = false;
  bool failed_ = false;
};

}  // namespace platform
