#pragma once
// Line breaking for labels. Lines break at explicit newlines, after spaces, and between CJK
// characters (Chinese has no spaces), but never before closing punctuation such as "，" or "。"
// nor after an opening mark such as "“", so punctuation stays with its word. A run that cannot
// fit on a line by itself is cut between characters.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Width of a piece of text in pixels.
using MeasureText = std::function<int(const std::string& utf8)>;

// The lines of `text` when no line may be wider than `maxWidth` (0 or less: break only at
// newlines). Spaces at the break are dropped. `cutWord`, when given, tells whether a word had to
// be cut between its characters.
std::vector<std::string> BreakLines(const std::string& text, int maxWidth, const MeasureText& measure,
                                    bool* cutWord = nullptr);

}  // namespace platform
