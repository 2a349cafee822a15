// The preference file with many entries: the input is one entry's text, repeated under as many
// keys as its first two bytes say (up to 60,000), so every run parses a large file that differs
// wherever the fuzzer changes the entry. Reading stays linear in the file (a slow parse is a
// timeout), and a file that is accepted holds every key once and reads back the same when written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Quiet.h"
#include "platform/prefs/PrefsText.h"

namespace {
constexpr std::size_t kMaxEntries = 60000;
constexpr std::size_t kMaxEntryText = 256;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QuietLog quiet;
  if (size < 2) return 0;
  const std::size_t count = 1 + (std::size_t(data[0]) | std::size_t(data[1]) << 8) % kMaxEntries;
  const std::string entry(reinterpret_cast<const char*>(data) + 2, std::min(size - 2, kMaxEntryText));
  std::string text = "{";
  text.reserve(count * (entry.size() + 12));
  for (std::size_t i = 0; i < count; ++i) {
    if (i) text += ',';
    text += "\"k" + std::to_string(i) + "\":";
    text += entry;
  }
  text += '}';
  std::string why;
  const auto entries = platform::ParsePrefsText(text, &why);
  if (!entries) return 0;
  if (entries->size() != count) std::abort();
  const auto again = platform::ParsePrefsText(entries->dump(1), &why);
  if (!again || *again != *entries) std::abort();
  return 0;
}
