/*
 * Keeps one generator behind free functions, so draws, reseeding and state changes all act on the
 * same sequence.
 */
#include "platform/core/Random.h"

#include <chrono>

namespace platform::Random {
namespace {
// Built on first use, so it is ready even when called during another file's static initialisation.
game::rules::Generator& Generator() {
  static game::rules::Generator gen(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return gen;
}
}  // namespace

void Seed(std::uint64_t seed) { Generator().seed(seed); }
void SeedFromClock() {
  Generator().seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}
int Range(int a, int b) { return game::rules::Roll(Generator(), a, b); }
const game::rules::Generator& State() { return Generator(); }
void SetState(const game::rules::Generator& state) { Generator() = state; }
std::string SaveState() { return game::rules::StateText(Generator()); }
bool LoadState(const std::string& state) { return game::rules::ParseState(state, &Generator()); }
// Parses into a throwaway generator, leaving the shared one and its next draws untouched.
bool IsState(const std::string& state) {
  game::rules::Generator probe;
  return game::rules::ParseState(state, &probe);
}
}  // namespace platform::Random
