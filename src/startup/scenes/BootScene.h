#pragma once
// The boot scene "Boot", the first scene of every run: the splash logo over a plain background,
// the archive manager (kept across scenes), the atlas request manager and Main, which the
// splash's end event sends on to the game scene.
#include "platform/core/World.h"

namespace startup {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kCompanyName = "优米游戏";
inline constexpr const char* kCompanyNameEn = "Yumi Games";

void BuildBootScene(platform::World& world);

}  // namespace startup
