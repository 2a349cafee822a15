#pragma once
// The art review sheet's pages: a grid of sprites with their names, one page at a time, turned
// by the sheet's buttons (and the keys bound to them). It keeps the archives it shows open.
#include <memory>
#include <vector>

#include "devscenes/GalleryCatalogue.h"
#include "platform/ui/Graphic.h"

namespace devscenes {

class GalleryBoard : public platform::Behaviour<GalleryBoard> {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 6;

  std::vector<std::shared_ptr<platform::Archive>> sources;
  std::vector<GalleryPage> pages;
  platform::Ref<platform::SceneObject> grid;  // the cells of the page shown
  platform::Ref<platform::Label> pageLabel;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  void ShowPage(int index);  // wraps around
  void NextPage() { ShowPage(page_ + 1); }
  void PreviousPage() { ShowPage(page_ - 1); }
  int page() const { return page_; }
  int spriteCount() const;

  void onStart() override { ShowPage(page_); }

 private:
  int page_ = 0;
};

}  // namespace devscenes
