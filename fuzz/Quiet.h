#pragma once
// Fuzz targets run millions of inputs: the game's log lines go nowhere.
#include "platform/Log.h"

struct QuietLog {
  QuietLog() { platform::Log::SetEcho(false); }
};
