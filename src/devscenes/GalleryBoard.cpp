/*
 * Lays out one page of sprites as a grid of named cells and keeps track of which page is shown.
 * Every page turn, and the first display in onStart, goes through ShowPage, which discards the old
 * cells and builds new ones. The grid, the label and the pages have to be filled in before then.
 */
#include "devscenes/GalleryBoard.h"

#include "devscenes/GalleryWidgets.h"
#include "platform/core/World.h"

namespace devscenes {
namespace {
constexpr float kCellW = 200, kCellH = 230, kGap = 8, kNameH = 54;
constexpr unsigned kCellColour = 0x4f3220, kNameColour = 0xf6e7c8;

std::string PageTitle(const GalleryPage& page, int index, int count) {
  const std::string n = std::to_string(index + 1), of = std::to_string(count);
  std::string title =
      "第 " + n + "/" + of + " 页 · Page " + n + " of " + of + " · " + page.archive + " / " + page.atlas;
  if (page.parts > 1) title += " (" + std::to_string(page.part) + "/" + std::to_string(page.parts) + ")";
  return title;
}
}  // namespace

int GalleryBoard::spriteCount() const {
  int count = 0;
  for (const auto& p : pages) count += static_cast<int>(p.sprites.size());
  return count;
}

void GalleryBoard::ShowPage(int index) {
  platform::SceneObject* cells = grid.get();
  // Without a grid nothing changes, the page number included.
  if (!cells) return;
  // Goes from the last child down, so removing one does not shift those still to be visited.
  for (int i = cells->childCount() - 1; i >= 0; --i) platform::World::Get().Destroy(cells->child(i));
  const int count = static_cast<int>(pages.size());
  // The second modulo handles negative indexes: with 7 pages, -1 gives -1, then 6, the last page.
  page_ = count ? ((index % count) + count) % count : 0;
  if (platform::Label* label = pageLabel.get())
    label->text = count ? PageTitle(pages[page_], page_, count) : "没有找到图集 · No atlas found";
  if (!count) return;

  const float top = cells->RectSize().y;
  const auto& sprites = pages[page_].sprites;
  for (size_t i = 0; i < sprites.size(); ++i) {
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    // y counts up from the bottom, so rows are measured down from the top: in a grid 1440 high,
    // row 0 sits at 1210 and row 5 at 20.
    const float x = column * (kCellW + kGap), y = top - (row + 1) * kCellH - row * kGap;
    platform::SceneObject* cell = GalleryBox(cells, sprites[i]->name, x, y, kCellW, kCellH);
    GalleryFill(cell, kCellColour);
    platform::SceneObject* art = GalleryBox(cell, "Sprite", 8, kNameH, kCellW - 16, kCellH - kNameH - 8);
    auto* image = art->AddComponent<platform::Image>();
    image->sprite = sprites[i];
    image->preserveAspect = true;
    platform::SceneObject* name = GalleryBox(cell, "Name", 4, 2, kCellW - 8, kNameH - 4);
    GalleryText(name, sprites[i]->name, 22, kNameColour);
  }
}

void GalleryBoard::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("grid", grid);
  refs.Need("pageLabel", pageLabel);
}

}  // namespace devscenes
