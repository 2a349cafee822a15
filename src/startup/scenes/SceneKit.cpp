/*
 * Creates the scene objects and graphics that screens are composed from. Node and Fill make an
 * object in the global World, while the image and text helpers attach a component to an object
 * that already exists. The atlas helpers differ only in their GameSprites lookup and share
 * WithSprite, so a missing sprite is handled in one place. MakeButton and Blocker combine these
 * pieces and return the component for further setup.
 */
#include "startup/scenes/SceneKit.h"

#include <algorithm>

#include "game/BoardLayout.h"
#include "game/GameSprites.h"
#include "platform/core/World.h"

namespace startup::kit {

SceneObject* Node(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size) {
  SceneObject* o = platform::World::Get().CreateObject(name, parent);
  o->sizeDelta = size;
  o->anchoredPosition = pos;
  return o;
}

SceneObject* Fill(const std::string& name, SceneObject* parent) {
  SceneObject* o = platform::World::Get().CreateObject(name, parent);
  o->Stretch();
  return o;
}

namespace {
platform::Image* WithSprite(SceneObject* object, platform::SpritePtr sprite, Color fallback) {
  auto* image = object->AddComponent<platform::Image>();
  image->sprite = std::move(sprite);
  // Tests the member because the parameter has been moved from. With a sprite present the image
  // keeps its default colour, so the fallback does not tint the art.
  if (!image->sprite) image->color = fallback;
  return image;
}
}  // namespace

platform::Image* UIImage(SceneObject* object, const std::string& sprite, Color fallback) {
  return WithSprite(object, game::GameSprites::UI(sprite), fallback);
}

platform::Image* MainImage(SceneObject* object, const std::string& sprite, Color fallback) {
  return WithSprite(object, game::GameSprites::Main(sprite), fallback);
}

platform::Image* HelpImage(SceneObject* object, const std::string& sprite, Color fallback) {
  return WithSprite(object, game::GameSprites::Help(sprite), fallback);
}

// The null sprite forces the fallback branch, which makes `color` the colour of the rectangle.
platform::Image* PlainImage(SceneObject* object, Color color) { return WithSprite(object, nullptr, color); }

platform::Label* Text(SceneObject* object, const std::string& text, int fontSize, Color color,
                      platform::TextAnchor alignment) {
  auto* label = object->AddComponent<platform::Label>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  return label;
}

platform::Button* MakeButton(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size,
                             const std::string& sprite, Color fallback, const std::string& id,
                             std::function<void()> onClick) {
  SceneObject* o = Node(name, parent, pos, size);
  auto* image = UIImage(o, sprite, fallback);
  auto* button = o->AddComponent<platform::Button>();
  button->id = id;
  // Each axis grows on its own: with a finger size f, a button of 2f × f/2 gets a touch area of 2f
  // × f, while its drawn size stays `size`.
  button->touchSize = {std::max(size.x, game::kFingerSize), std::max(size.y, game::kFingerSize)};
  button->targetGraphic = platform::Ref<platform::Graphic>(image);
  button->AddListener(std::move(onClick));
  return button;
}

platform::Image* Blocker(SceneObject* panel, float alpha) {
  SceneObject* cover = Fill("Blocker", panel);
  auto* image = PlainImage(cover, Color{0, 0, 0, alpha});
  image->raycastTarget = true;
  return image;
}

}  // namespace startup::kit
