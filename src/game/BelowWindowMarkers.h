#pragma once
// The scroll keeps the highest piece in view; a piece lagging more than five rows below it is
// below the board window. For each such piece a marker at the window's lower edge, in its lane,
// shows its icon and points down, so the player always sees every piece in play.
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace game {

class QX03GamePanel;

class BelowWindowMarkers : public platform::Behaviour<BelowWindowMarkers> {
 public:
  platform::Ref<QX03GamePanel> board;
  platform::Ref<platform::SceneObject> window;
  std::vector<platform::Ref<platform::Image>> markers;  // index = lane
  std::vector<platform::Ref<platform::Image>> icons;    // the piece's icon in each marker
  void DeclareReferences(platform::ReferenceList& refs) const override;

  void onUpdate() override;
};

}  // namespace game
