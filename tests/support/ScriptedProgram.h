#pragma once
// The program in a child process, driven through pipes: its commands go to its standard input,
// its one-line answers come from its standard output; its log goes nowhere and SDL's drivers are
// the dummy ones.
//
// Tests start programs from several threads at once. Between fork and exec the child may only
// make async-signal-safe calls: another thread may have held the allocator's lock at the fork
// (the sanitizers' allocator never releases it in the child), so the arguments and environment
// are built before the fork, and every pipe is close-on-exec so that no child keeps another
// child's ends open.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

struct ScriptedProgram {
  pid_t pid = -1;     // -1 when it could not be started
  int commands = -1;  // write end of its standard input
  int answers = -1;   // read end of its standard output
};

// Starts `executable` with `args` (after its name), `--script -` among them. Its standard error
// goes to `errorFile` when one is named (a sanitizer's report, say), else nowhere.
inline ScriptedProgram StartScriptedProgram(const char* executable, const std::vector<std::string>& args,
                                            const std::string& errorFile = "/dev/null") {
  ScriptedProgram program;
  std::vector<char*> argv{const_cast<char*>("skewers")};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> settings{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0 && std::strncmp(*e, "SDL_AUDIODRIVER=", 16) != 0)
      settings.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& s : settings) envp.push_back(s.data());
  envp.push_back(nullptr);

  int toChild[2], fromChild[2];
  if (::pipe2(toChild, O_CLOEXEC) != 0) return program;
  if (::pipe2(fromChild, O_CLOEXEC) != 0) {
    ::close(toChild[0]), ::close(toChild[1]);
    return program;
  }
  program.pid = ::fork();
  if (program.pid == 0) {
    // dup2 clears close-on-exec on the copies the program keeps.
    ::dup2(toChild[0], 0);
    ::dup2(fromChild[1], 1);
    const int errors = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (errors >= 0) ::dup2(errors, 2);
    ::execve(executable, argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  if (program.pid < 0) {
    ::close(toChild[1]);
    ::close(fromChild[0]);
    return program;
  }
  program.commands = toChild[1];
  program.answers = fromChild[0];
  return program;
}

}  // namespace testing_support
