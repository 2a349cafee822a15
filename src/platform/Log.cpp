#include "platform/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {
// Built on first use, so logging during static initialisation finds a ready list.
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}
bool& Echo() {
  static bool echo = true;
  return echo;
}
}  // namespace

void DeliverLogLine(LogLevel level, const std::string& text) {
  // A holding capture keeps its lines to itself and the captures made inside it.
  auto& captures = Captures();
  auto from = captures.begin();
  for (auto it = captures.begin(); it != captures.end(); ++it)
    if ((*it)->hold_) from = it;
  const bool held = from != captures.end() && (*from)->hold_;
  for (auto it = from; it != captures.end(); ++it) (*it)->lines_.push_back({level, text});
  if (!Echo() || held) return;
#ifdef __EMSCRIPTEN__
  // A page's console sorts and filters by level: each line goes to the console call of its own.
  EM_ASM((Number($0) ? console.error : console.info)(UTF8ToString($1)), level == LogLevel::Error, text.c_str());
#else
  std::fprintf(stderr, "%s %s\n", level == LogLevel::Error ? "[error]" : "[info]", text.c_str());
  std::fflush(stderr);
#endif
}

namespace Log {
void Info(const std::string& line) { DeliverLogLine(LogLevel::Info, line); }
void Error(const std::string& line) { DeliverLogLine(LogLevel::Error, line); }
void SetEcho(bool echo) { Echo() = echo; }
}  // namespace Log

LogCapture::LogCapture(bool hold) : hold_(hold) { Captures().push_back(this); }
LogCapture::~LogCapture() {
  auto& c = Captures();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }
int LogCapture::Count(const std::string& fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const Line& l) { return l.text.find(fragment) != std::string::npos; }));
}

}  // namespace platform
