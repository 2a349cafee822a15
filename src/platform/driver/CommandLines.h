#pragma once
// Reads the driver's commands one line at a time, never more than a line's cap: a line that
// never ends (`--script /dev/zero`) costs 64 KiB, not all memory.
#include <cstddef>
#include <iosfwd>
#include <string>

namespace platform {

// The longest command line the driver takes; far above any real command.
constexpr std::size_t kMaxCommandLine = 64 * 1024;

enum class LineRead {
  Line,     // `line` holds the next command, without its line break
  End,      // the input ended cleanly
  TooLong,  // a line went past the cap: the rest of the input cannot be trusted
  Failed,   // the input could not be read to its end
};

LineRead ReadCommandLine(std::istream& in, std::string& line, std::size_t cap = kMaxCommandLine);

// The driver's `error:` message for an input that ended with TooLong or Failed.
std::string CommandInputProblem(LineRead result, std::size_t cap = kMaxCommandLine);

}  // namespace platform
