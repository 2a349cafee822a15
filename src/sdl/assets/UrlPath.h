#pragma once
// Package paths may come in URL form ("%20" for a blank, as the path rules of the package
// folder write them); the archive opener takes either and reads the same file.
#include <string>

namespace platform {

// `path` with every "%XX" (two hex digits) turned back into its byte; anything else unchanged.
std::string DecodeUrlPath(const std::string& path);

}  // namespace platform
