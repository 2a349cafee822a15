#pragma once
// The program's one log: an information level and an error level, written to standard error (in
// a web page, to the console's info and error calls).
// Tests capture lines with LogCapture.
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Info, Error };

namespace Log {
void Info(const std::string& line);
void Error(const std::string& line);
// When false, lines are not printed (sinks still see them). Tests keep output quiet this way.
void SetEcho(bool echo);
}  // namespace Log

// Collects every log line written while it lives (nested captures all see the lines). A capture
// made with hold = true keeps the lines to itself (and captures made inside it): they are not
// printed, so a reader that logs every fault it meets can be summed up in one line of its caller's.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  explicit LogCapture(bool hold = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(const std::string& fragment) const;
  int Count(const std::string& fragment) const;
  void Clear() { lines_.clear(); }

 private:
  friend void DeliverLogLine(LogLevel, const std::string&);
  std::vector<Line> lines_;
  bool hold_ = false;
};

}  // namespace platform
