// The `Gallery` scene: the art review sheet. `skewers --scene Gallery` shows every sprite of
// every atlas, with its name, a page at a time; the buttons at the bottom (or the arrow keys,
// Page Up/Down and Space) turn the pages. The header line in both languages checks the font.
#include "devscenes/GalleryScene.h"

#include "devscenes/GalleryBoard.h"
#include "devscenes/GalleryWidgets.h"
#include "game/screens/GameCanvasScaler.h"
#include "platform/core/World.h"
#include "platform/driver/Driver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "startup/scenes/SceneReferences.h"

namespace devscenes {
namespace {

constexpr float kSheetW = 1080, kSheetH = 1920;
constexpr unsigned kBackground = 0x2b1a10, kTitle = 0xffd27a, kText = 0xf6e7c8, kButton = 0xc8562a;

// Removes the sheet's `state` field when the sheet goes.
class GalleryState : public platform::Behaviour<GalleryState> {
 public:
  platform::Ref<GalleryBoard> board;
  void onCreate() override {
    platform::Driver::AddStateField("gallery", [ref = platform::Ref<GalleryState>(this)]() -> nlohmann::json {
      const GalleryState* self = ref.get();
      const GalleryBoard* b = self ? self->board.get() : nullptr;
      if (!b) return nullptr;
      return {{"page", b->page() + 1}, {"pages", b->pages.size()}, {"sprites", b->spriteCount()}};
    });
  }
  void onDestroy() override { platform::Driver::RemoveStateField("gallery"); }
};

void AddPageButton(platform::SceneObject* sheet, const std::string& id, const std::string& text, float x,
                   GalleryBoard* board, void (GalleryBoard::*turn)()) {
  platform::SceneObject* box = GalleryBox(sheet, id, x, 60, 420, 130);
  GalleryFill(box, kButton);
  auto* button = box->AddComponent<platform::Button>();
  button->id = id;
  button->AddListener([ref = platform::Ref<GalleryBoard>(board), turn] {
    if (GalleryBoard* b = ref.get()) (b->*turn)();
  });
  GalleryText(GalleryBox(box, "Text", 0, 0, 420, 130), text, 44, kText);
}

}  // namespace

void BuildGallery(platform::World& world) {
  platform::SceneObject* root = world.CreateObject("Canvas");
  root->AddComponent<platform::Canvas>();
  root->AddComponent<screens::GameCanvasScaler>()->referenceResolution = {kSheetW, kSheetH};
  platform::SceneObject* backdrop = world.CreateObject("Backdrop", root);
  backdrop->Stretch();
  GalleryFill(backdrop, kBackground);

  // The sheet keeps the reference size and stays centred whatever the window's shape.
  platform::SceneObject* sheet = world.CreateObject("Sheet", root);
  sheet->sizeDelta = {kSheetW, kSheetH};
  auto* board = sheet->AddComponent<GalleryBoard>();
  board->sources = OpenGallerySources();
  board->pages = BuildGalleryPages(board->sources, GalleryBoard::kColumns * GalleryBoard::kRows);

  GalleryText(GalleryBox(sheet, "TitleZh", 20, 1820, 1040, 80), "烤串美术审阅表：每个图集的每一张图", 50, kTitle);
  GalleryText(GalleryBox(sheet, "TitleEn", 20, 1750, 1040, 64), "Skewers art review: every sprite of every atlas", 40,
              kTitle);
  board->pageLabel =
      platform::Ref<platform::Label>(GalleryText(GalleryBox(sheet, "Page", 20, 1690, 1040, 56), "", 30, kText));
  board->grid = platform::Ref<platform::SceneObject>(GalleryBox(sheet, "Grid", 20, 240, 1040, 1440));

  AddPageButton(sheet, "GalleryPrev", "上一页 · Prev", 80, board, &GalleryBoard::PreviousPage);
  AddPageButton(sheet, "GalleryNext", "下一页 · Next", 580, board, &GalleryBoard::NextPage);
  auto& events = platform::EventSystem::Get();
  for (platform::Key key : {platform::Key::Left, platform::Key::Up, platform::Key::PageUp})
    events.BindKey(key, "GalleryPrev");
  for (platform::Key key : {platform::Key::Right, platform::Key::Down, platform::Key::PageDown, platform::Key::Space})
    events.BindKey(key, "GalleryNext");

  sheet->AddComponent<GalleryState>()->board = platform::Ref<GalleryBoard>(board);
  startup::refs::CheckScene(world);
}

}  // namespace devscenes
