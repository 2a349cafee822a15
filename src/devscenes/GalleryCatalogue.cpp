/*
 * Opens the sprite sources and cuts their atlases into pages for the gallery. The list from
 * OpenGallerySources is passed to BuildGalleryPages, and its order decides the order of the pages.
 */
#include "devscenes/GalleryCatalogue.h"

#include "platform/Log.h"
#include "platform/System.h"
#include "sdl/assets/PackageArchives.h"
#include "sdl/assets/Resources.h"

namespace devscenes {

std::vector<std::shared_ptr<platform::Archive>> OpenGallerySources() {
  std::vector<std::shared_ptr<platform::Archive>> sources;
  if (auto resources = platform::Resources::Folder()) sources.push_back(resources);
  for (const char* name : platform::kPackageArchives) {
    std::string error;
    if (auto archive = platform::Archive::Open(name, platform::System::StreamingAssetsPath() + name, &error))
      sources.push_back(std::move(archive));
    else
      platform::Log::Error("gallery: " + error);
  }
  return sources;
}

std::vector<GalleryPage> BuildGalleryPages(const std::vector<std::shared_ptr<platform::Archive>>& sources,
                                           size_t perPage) {
  std::vector<GalleryPage> pages;
  // A page size of zero would divide by zero below and never advance the loop.
  if (perPage == 0) return pages;
  for (const auto& source : sources)
    for (const std::string& atlasName : source->AtlasNames()) {
      const auto atlas = source->GetAtlas(atlasName);
      if (!atlas) continue;
      const auto names = atlas->SpriteNames();
      // Rounds up: 65 sprites at 30 a page give (65 + 29) / 30 = 3 parts, holding 30, 30 and 5. An
      // atlas without sprites gets no page.
      const int parts = static_cast<int>((names.size() + perPage - 1) / perPage);
      for (size_t first = 0; first < names.size(); first += perPage) {
        // Parts count from 1, so the page starting at sprite 30 is part 2.
        GalleryPage page{source->name(), atlasName, static_cast<int>(first / perPage) + 1, parts, {}};
        for (size_t i = first; i < names.size() && i < first + perPage; ++i)
          page.sprites.push_back(atlas->GetSprite(names[i]));
        pages.push_back(std::move(page));
      }
    }
  return pages;
}

}  // namespace devscenes
