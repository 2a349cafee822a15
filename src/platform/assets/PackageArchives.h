#pragma once
// The four archives the game ships in its package folder, and the start-up test that they are
// all there and readable.
#include <array>
#include <string>

namespace platform {

inline constexpr std::array<const char*, 4> kPackageArchives = {"font", "gameatlas", "sound", "mainqx03"};

// True when every package archive opens; otherwise false with a message naming the first that
// is missing or broken. The archives are closed again: loading them is the start-up scene's job.
bool CheckPackageArchives(const std::string& packageDir, std::string* message);

}  // namespace platform
