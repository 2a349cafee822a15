// The preference file as the game reads it: whatever the text, reading never crashes, and what
// it accepts can be written back and read again to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Quiet.h"
#include "platform/prefs/PrefsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QuietLog quiet;
  std::string why;
  const auto entries = platform::ParsePrefsText(std::string(reinterpret_cast<const char*>(data), size), &why);
  if (!entries) return 0;
  const auto again = platform::ParsePrefsText(entries->dump(1), &why);
  if (!again || *again != *entries) std::abort();
  return 0;
}
