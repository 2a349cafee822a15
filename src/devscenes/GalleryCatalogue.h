#pragma once
// What the art review sheet shows: every sprite of every atlas of the loose Resources folder and
// of the package archives, in load order, cut into pages of at most `perPage` sprites. A page
// never mixes atlases, so each page can say where its sprites come from.
#include <memory>
#include <string>
#include <vector>

#include "sdl/assets/Archive.h"

namespace devscenes {

struct GalleryPage {
  std::string archive;
  std::string atlas;
  int part = 1, parts = 1;  // this atlas's page among its pages
  std::vector<platform::SpritePtr> sprites;
};

// The Resources folder (when present) and then the package archives that open; what cannot be
// opened is logged and left out.
std::vector<std::shared_ptr<platform::Archive>> OpenGallerySources();

std::vector<GalleryPage> BuildGalleryPages(const std::vector<std::shared_ptr<platform::Archive>>& sources,
                                           size_t perPage);

}  // namespace devscenes
