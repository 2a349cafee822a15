#pragma once
// The program in a child process, driven through pipes: its commands go to its standard input,
// its one-line answers come from its standard output; its log goes nowhere and SDL's drivers are
// the dummy ones.
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace testing_support {

struct ScriptedProgram {
  pid_t pid = -1;     // -1 when it could not be started
  int commands = -1;  // write end of its standard input
  int answers = -1;   // read end of its standard output
};

// Starts `executable` with `args` (after its name), `--script -` among them.
inline ScriptedProgram StartScriptedProgram(const char* executable, const std::vector<std::string>& args) {
  ScriptedProgram program;
  int toChild[2], fromChild[2];
  if (::pipe(toChild) != 0) return program;
  if (::pipe(fromChild) != 0) {
    ::close(toChild[0]), ::close(toChild[1]);
    return program;
  }
  program.pid = ::fork();
  if (program.pid == 0) {
    ::dup2(toChild[0], 0);
    ::dup2(fromChild[1], 1);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 2);
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], quiet}) ::close(fd);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv{const_cast<char*>("skewers")};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(executable, argv.data());
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  program.commands = toChild[1];
  program.answers = fromChild[0];
  return program;
}

}  // namespace testing_support
