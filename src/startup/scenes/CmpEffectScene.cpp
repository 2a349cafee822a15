// The completion effect template: a burst, rays and stars behind a spinning star and the skewer.
#include "game/QX003CmpEffect.h"
#include "startup/scenes/MainQX03Parts.h"
#include "startup/scenes/SceneKit.h"

namespace startup {

using namespace kit;

// Puts a stick and five blank pieces under the parent and hands the pieces back through the
// reference, ordered left to right. The list is cleared first, so a reused one never keeps images
// of an earlier skewer.
SceneObject* BuildSkewer(SceneObject* parent, Vec2 pos, std::vector<platform::Ref<platform::Image>>& pieces) {
  SceneObject* skewer = Node("Skewer", parent, pos, {300, 60});
  UIImage(Node("Stick", skewer, {0, 0}, {320, 14}), "SkewerStick", kWood)->raycastTarget = false;
  pieces.clear();
  for (int i = 0; i < 5; ++i) {
    // Centres run from -112 to 112 in steps of 56, the width of a piece, so neighbours touch. The
    // row spans -140 to 140 and leaves 20 units of the 320 wide stick bare at both ends.
    auto* image = PlainImage(Node("Piece" + std::to_string(i), skewer, {-112.0f + 56.0f * i, 0}, {56, 56}), kCream);
    image->raycastTarget = false;
    pieces.emplace_back(image);
  }
  return skewer;
}

game::QX003CmpEffect* BuildCmpEffectTemplate(SceneObject* parent) {
  SceneObject* root = Node("CmpEffect", parent);
  auto* effect = root->AddComponent<game::QX003CmpEffect>();

  SceneObject* burst = Node("QiuImg", root, {0, 0}, {128, 128});
  auto* qiu = UIImage(burst, "EffectBurst", Color::Hex(0xFFB347, 0.8f));
  qiu->raycastTarget = false;
  effect->qiuImg = platform::Ref<platform::Image>(qiu);

  // Rays, ring, star and skewer hang under this node while the burst stays on the root, so scaling
  // this node leaves the burst's size alone.
  SceneObject* size = Node("SizeTF", root);
  effect->sizeTF = platform::Ref<SceneObject>(size);
  SceneObject* stars = Node("Stars", size, {0, 0}, {0, 0});
  UIImage(Node("Rays", stars, {0, 0}, {480, 480}), "EffectRays", Color::Hex(0xFFD35C, 0.25f))->raycastTarget = false;
  // Fully transparent as built: the ring shows nothing until its colour is changed.
  UIImage(Node("StarRing", stars, {0, 0}, {680, 240}), "EffectStars", Color::Clear())->raycastTarget = false;
  effect->stars = platform::Ref<SceneObject>(stars);

  auto* star = UIImage(Node("StartImg", size, {0, 0}, {160, 160}), "EffectStar", kGold);
  star->raycastTarget = false;
  effect->startImg = platform::Ref<platform::Image>(star);

  SceneObject* result = Node("ResultTF", size);
  BuildSkewer(result, {0, 0}, effect->resultListImgs);
  effect->resultTF = platform::Ref<SceneObject>(result);
  return effect;
}

}  // namespace startup
