#pragma once
// The four archives the game ships in its package folder, and the start-up test that they are
// all there and that every file each one's manifest lists reads as the game would read it.
#include <array>
#include <string>

namespace platform {

inline constexpr std::array<const char*, 4> kPackageArchives = {"font", "gameatlas", "sound", "mainqx03"};
// In every archive: {"archive": name, "entries": [every other file]}.
inline constexpr const char* kManifest = "manifest.json";

// True when every package archive opens and holds what it should; otherwise false with one
// message naming the first archive, or file inside it, that is missing or broken. The archives are closed again:
// loading them is the start-up scene's job.
bool CheckPackageArchives(const std::string& packageDir, std::string* message);

}  // namespace platform
