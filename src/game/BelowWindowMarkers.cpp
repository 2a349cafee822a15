/*
 * Compares, on each update, the top edge of each lane's piece with the window's lower edge, both
 * in canvas coordinates, and switches that lane's marker and icon to match.
 */
#include "game/BelowWindowMarkers.h"

#include "game/QX03GameItem.h"
#include "game/QX03GamePanel.h"
#include "platform/ui/DrawList.h"

namespace game {

namespace {
float TopOnCanvas(const platform::SceneObject& object) {
  // y grows upward here: the bounds' y is the lower edge, so y + h is the top.
  const platform::Rect r = platform::CanvasBounds(object.LocalToWorld(), object.LocalRect());
  return r.y + r.h;
}
}  // namespace

void BelowWindowMarkers::onUpdate() {
  const QX03GamePanel* panel = board.get();
  const platform::SceneObject* view = window.get();
  const float windowBottom = platform::CanvasBounds(view->LocalToWorld(), view->LocalRect()).y;
  for (size_t lane = 0; lane < markers.size(); ++lane) {
    platform::Image* marker = markers[lane].get();
    const QX03GameItem* piece = lane < panel->itemList.size() ? panel->itemList[lane].get() : nullptr;
    const platform::Image* art = piece ? piece->img.get() : nullptr;
    // Lanes from lineNum up show no marker even if itemList holds a piece there, and a piece
    // partly inside the window does not count as below.
    const bool below =
        art && static_cast<std::int32_t>(lane) < panel->lineNum && TopOnCanvas(*art->gameObject()) < windowBottom;
    if (marker->gameObject()->activeSelf() != below) marker->gameObject()->SetActive(below);
    if (below && lane < icons.size() && icons[lane]->sprite != art->sprite) icons[lane]->sprite = art->sprite;
  }
}

void BelowWindowMarkers::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("board", board);
  refs.Need("window", window);
  refs.Need("markers", markers);
  refs.Need("icons", icons);
}

}  // namespace game
