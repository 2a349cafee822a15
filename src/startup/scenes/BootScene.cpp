#include "startup/scenes/BootScene.h"

#include <memory>

#include "platform/anim/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "sdl/assets/Resources.h"
#include "startup/ABManager.h"
#include "startup/AtlasRequestManager.h"
#include "startup/Logo.h"
#include "startup/Main.h"
#include "startup/scenes/SceneReferences.h"

namespace startup {
namespace {
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

// The splash art lives in the Resources folder: it shows before any archive is open.
constexpr const char* kSplashAtlas = "SplashAtlas";
constexpr float kRest = Logo::kRestScale;

struct Piece {
  const char* sprite;
  Vec2 size;      // pixels of the art
  Vec3 position;  // centre, in the logo's units
};
// "yumi" after the emblem, letters on one baseline; the star lands as the dot of the "i",
// whose stem stands under the star's resting place (49, 151).
constexpr Piece kLogoPieces[] = {
    {"LogoPiece1", {200, 200}, {-616, 15, 0}}, {"LogoPiece2", {150, 210}, {-446, 15, 0}},
    {"LogoPiece3", {150, 210}, {-301, 15, 0}}, {"LogoPiece4", {230, 210}, {-116, 15, 0}},
    {"LogoPiece5", {90, 210}, {49, 15, 0}},
};
// The logo spans x -716 … 94 of its own units; the container centres it on the screen.
constexpr Vec2 kLogoCentre{311, 80};
constexpr Vec2 kStarSize{98, 112};
constexpr float kNameWidth = 600;
constexpr float kNameTop = -150;

platform::SpritePtr SplashSprite(const std::shared_ptr<platform::SpriteAtlas>& atlas, const char* name) {
  return atlas ? atlas->GetSprite(name) : nullptr;
}

// Art is laid out at its own pixel size when the splash rests at scale 0.683.
Vec2 RestingSize(Vec2 pixels) { return {pixels.x / kRest, pixels.y / kRest}; }

platform::Image* AddImage(platform::World& world, SceneObject* parent, const char* name, platform::SpritePtr sprite,
                          Vec2 size, Vec3 position) {
  SceneObject* object = world.CreateObject(name, parent);
  object->sizeDelta = size;
  object->SetLocalPosition(position);
  auto* image = object->AddComponent<platform::Image>();
  image->sprite = std::move(sprite);
  image->raycastTarget = false;
  return image;
}

// The company name is uncovered from left to right once the logo's images are in.
platform::AnimationClipPtr NameRevealClip() {
  auto clip = std::make_shared<platform::AnimationClip>("NameReveal");
  clip->AddCurve({"", platform::AnimatedProperty::Width, {{0, 0}, {0.65f, 0}, {1.65f, kNameWidth}}});
  return clip;
}

void BuildSplash(platform::World& world, SceneObject* canvas, Main* main) {
  auto atlas = platform::Resources::GetAtlas(kSplashAtlas);

  SceneObject* background = world.CreateObject("Background", canvas);
  background->Stretch();
  auto* backdrop = background->AddComponent<platform::Image>();
  backdrop->color = platform::Color::Hex(0xFFF6E8);
  backdrop->raycastTarget = false;

  SceneObject* logoObject = world.CreateObject("Logo", canvas);
  logoObject->sizeDelta = {0, 0};
  logoObject->anchoredPosition = kLogoCentre;
  auto* logo = logoObject->AddComponent<Logo>();
  logo->companyName = kCompanyName;
  logo->companyNameEn = kCompanyNameEn;

  for (const Piece& piece : kLogoPieces)
    logo->imgList.emplace_back(AddImage(world, logoObject, piece.sprite, SplashSprite(atlas, piece.sprite),
                                        RestingSize(piece.size), piece.position));

  auto* star =
      AddImage(world, logoObject, "Star", SplashSprite(atlas, "SplashStar"), RestingSize(kStarSize), logo->starPos);
  star->gameObject()->SetActive(false);
  logo->starImg = star;

  auto* mask = AddImage(world, logoObject, "NameMask", SplashSprite(atlas, "NameMask"), {0, 80}, {0, 0, 0});
  mask->gameObject()->pivot = {0, 0.5f};
  // Centred under the logo, growing to the right.
  mask->gameObject()->SetLocalPosition({-kLogoCentre.x - kNameWidth / 2, kNameTop, 0});
  mask->gameObject()->AddComponent<platform::RectMask>();
  auto* reveal = mask->gameObject()->AddComponent<platform::Animation>();
  reveal->AddClip(NameRevealClip());
  reveal->playAutomatically = true;
  logo->nameMaskImg = mask;

  SceneObject* nameObject = world.CreateObject("CompanyName", mask->gameObject());
  nameObject->anchorMin = nameObject->anchorMax = nameObject->pivot = {0, 0.5f};
  nameObject->sizeDelta = {kNameWidth, 80};
  nameObject->anchoredPosition = {0, 0};
  auto* name = nameObject->AddComponent<platform::Label>();
  name->fontSize = 52;
  name->color = platform::Color::Hex(0x5A3A22);
  name->wrap = false;
  logo->companyNameTxt = name;

  logo->endAction = [target = platform::Ref<Main>(main)] {
    if (auto* m = target.get()) m->EnterGame();
  };
}
}  // namespace

void BuildBootScene(platform::World& world) {
  world.CreateObject("ABManager")->AddComponent<ABManager>();
  world.CreateObject("AtlasRequestManager")->AddComponent<AtlasRequestManager>();
  auto* main = world.CreateObject("Main")->AddComponent<Main>();

  SceneObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<platform::Canvas>();
  canvas->AddComponent<platform::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  BuildSplash(world, canvas, main);
  refs::CheckScene(world);
}

}  // namespace startup
