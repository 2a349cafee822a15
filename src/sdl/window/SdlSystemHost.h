#pragma once
// SDL's answers to the platform's questions about the system (folders, locale, platform name).

namespace platform {

void InstallSdlSystemHost();

}  // namespace platform
