#pragma once
// PNG files of what a renderer holds.
#include <string>

struct SDL_Renderer;

namespace platform {

// Reads the renderer's current target and writes it as a PNG; false with a message on failure.
bool WritePng(SDL_Renderer* renderer, const std::string& file, std::string* error);

}  // namespace platform
