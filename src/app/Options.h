#pragma once
// The command line of the game.
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::string> script;  // file, or "-" for standard input
  std::optional<std::string> replay;  // a game record to play back headless
  std::optional<int> date;            // YYYYMMDD: the day today's deal is dealt for
  bool offscreen = false;             // --render offscreen
  std::optional<std::string> scene;
  std::optional<unsigned long long> seed;
  std::optional<std::string> lang;
  std::optional<std::string> dataDir;
  std::optional<std::string> packageDir;
  bool offline = false;
  std::string ads = "ok";
  int windowW = 540, windowH = 960;
  bool windowGiven = false;  // --window was on the command line
  bool fullscreen = false;
  bool help = false;
  bool version = false;
};

// Parses argv; false with a message in `error` for a bad command line.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
const char* UsageText();

}  // namespace app
