#pragma once
// Outcome of one ad show; the argument of every ad callback.
#include <functional>

namespace ads {

enum class AdShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// A show callback; an empty function means "no callback".
using AdShowCallback = std::function<void(AdShowResult)>;

}  // namespace ads
