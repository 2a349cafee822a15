#pragma once
// Where the board screen's parts stand for a canvas of a given size. The canvas is 1080 wide on
// a portrait screen and taller the taller the screen; on a wider screen it is 1920 high and
// wider. The top bar and the customers keep to the top, Next and the lane arrows to the bottom,
// and the board window takes the height between them, so a tall phone gets a bigger board with
// wider lanes to touch. When the canvas is wide enough (a landscape window), the customers stand
// left of the board and the top bar right of it, and the board takes the whole height.
#include <vector>

#include "platform/core/SceneObject.h"

namespace game {

// The smallest touch area of a button, canvas units: 44 pixels where a unit is a third of a
// pixel (a 9:16 phone of 360 × 640), more on every larger screen.
inline constexpr float kFingerSize = 132;

struct BoardPlacement {
  float scale = 0;             // board units to canvas units
  platform::Vec2 boardCentre;  // the board window's centre, from the canvas centre
  float laneY = 0, nextY = 0;  // the arrows' and Next's centres
  platform::Vec2 topBar;       // the top bar's centre
  platform::Vec2 customers;    // offset of the customer row from its place on the reference canvas
  float hintTipY = 0;          // the hint plate, just under the top of the board window
  bool sideBySide = false;     // customers and top bar beside the board
};

// The placement on a canvas of `size` (canvas units).
BoardPlacement PlaceBoard(platform::Vec2 size);

// Applies PlaceBoard whenever the canvas size changes.
class BoardLayout : public platform::Behaviour<BoardLayout> {
 public:
  platform::Ref<platform::SceneObject> board;  // the framed window, scaled as a whole
  platform::Ref<platform::SceneObject> lanes;  // arrows and locks, re-spaced to the lanes
  platform::Ref<platform::SceneObject> next;
  platform::Ref<platform::SceneObject> topBar;
  // The customer row and what is placed in its coordinates (completion effects, score popups).
  std::vector<platform::Ref<platform::SceneObject>> customerLayers;
  platform::Ref<platform::SceneObject> hintTip;

  void DeclareReferences(platform::ReferenceList& refs) const override;
  void onStart() override { Apply(); }
  void onUpdate() override;
  // Lays the parts out for the canvas the panel fills now.
  void Apply();

 private:
  platform::Vec2 laidOutFor_{0, 0};
};

}  // namespace game
