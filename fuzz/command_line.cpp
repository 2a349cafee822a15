// The command line: the input split into arguments at NUL bytes. Every argument list is either
// taken or refused with a message naming what is wrong.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args = {"skewers"};
  std::string current;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += char(data[i]);
    }
  }
  args.push_back(current);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  app::Options options;
  std::string error;
  if (!app::ParseOptions(int(argv.size()), argv.data(), options, error) && error.empty()) __builtin_trap();
  return 0;
}
