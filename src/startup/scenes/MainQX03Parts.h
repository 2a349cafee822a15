#pragma once
// The pieces the game scene "MainQX03" is built from, one file each.
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace game {
class QX03GamePanel;
class QX003CmpEffect;
class QX03Manager;
}  // namespace game
namespace screens {
class QX03MessageBox;
}

namespace startup {

// The board with its templates, buttons, customer slots and effect container (BoardScene.cpp).
game::QX03GamePanel* BuildGamePanel(platform::SceneObject* canvas, game::QX03Manager& hub);
// The completion effect template, inactive under `parent` (CmpEffectScene.cpp).
game::QX003CmpEffect* BuildCmpEffectTemplate(platform::SceneObject* parent);
// The shared dialog (MessageBoxScene.cpp).
screens::QX03MessageBox* BuildMessageBox(platform::SceneObject* canvas);
// The skewer of five grilled pieces on a stick, for the customer slots and the effect.
platform::SceneObject* BuildSkewer(platform::SceneObject* parent, platform::Vec2 pos,
                                   std::vector<platform::Ref<platform::Image>>& pieces);

}  // namespace startup
