#pragma once
// What a player can see of a frame: the draw list without the graphics that put no pixel on the
// screen (alpha 0, an empty fill or text, outside their masks or the screen) and without what
// lies under an opaque full-screen cover. A translucent full-screen cover (a panel's dimming
// blocker) marks everything before it as covered: a window shows that part as it stood when the
// cover came, so the board under a panel does not animate while covered. Whether two frames show
// the same picture is decided on this list, so a change no player can see makes no frame.
#include <cstddef>
#include <vector>

#include "platform/ui/DrawList.h"

namespace platform {

struct VisibleFrame {
  std::vector<DrawItem> items;  // what is drawn, in draw order
  // The leading `coveredCount` items lie under `cover`, a translucent full-screen plain image.
  size_t coveredCount = 0;
  const Graphic* cover = nullptr;
};

// Lays out every canvas and fills `frame` (its storage reused: nothing is allocated at rest).
void BuildVisibleFrame(VisibleFrame& frame);

// Whether an item puts any pixel on a screen of W x H pixels.
bool IsVisible(const DrawItem& item, int screenW, int screenH);
// Whether an item hides the whole screen of W x H pixels (a plain unturned image over all of it).
bool CoversScreen(const DrawItem& item, int screenW, int screenH);

}  // namespace platform
