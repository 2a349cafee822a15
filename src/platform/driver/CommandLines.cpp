/*
 * Takes characters straight from the stream's buffer, so a line's length is checked while it
 * grows, and words the error for input that stops early.
 */
#include "platform/driver/CommandLines.h"

#include <istream>

#include "platform/files/ReadFileCapped.h"

namespace platform {

LineRead ReadCommandLine(std::istream& in, std::string& line, std::size_t cap) {
  line.clear();
  if (in.bad()) return LineRead::Failed;
  std::streambuf* buffer = in.rdbuf();
  if (!buffer) return LineRead::Failed;
  using Traits = std::istream::traits_type;
  try {
    for (;;) {
      const Traits::int_type c = buffer->sbumpc();
      if (Traits::eq_int_type(c, Traits::eof())) {
        in.setstate(std::ios::eofbit);
        // A last line without a line break still counts as a line; the next call then returns End.
        return line.empty() ? LineRead::End : LineRead::Line;
      }
      if (Traits::to_char_type(c) == '\n') return LineRead::Line;
      // The line break is tested first, so a line of exactly `cap` characters passes.
      if (line.size() == cap) return LineRead::TooLong;
      line.push_back(Traits::to_char_type(c));
    }
  } catch (const std::exception&) {  // a file stream's read error
    in.setstate(std::ios::badbit);
    return LineRead::Failed;
  }
}

std::string CommandInputProblem(LineRead result, std::size_t cap) {
  if (result == LineRead::TooLong)
    return "a command line is longer than " + SizeText(cap) + "; the rest of the script is not read";
  return "the script cannot be read to its end";
}

}  // namespace platform
