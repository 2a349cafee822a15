/*
 * Builds pages around immutable, shared PNG bytes and keeps one process-wide list of the pages
 * wanted early. LoadAhead adds to that list and PagesToLoadAhead takes a snapshot of it, both
 * under the same mutex. The list holds weak references, so being listed does not keep a page
 * alive.
 */
#include "sdl/assets/AtlasPage.h"

#include <algorithm>
#include <mutex>

namespace platform {
namespace {
struct AheadList {
  std::mutex mutex;
  std::vector<std::weak_ptr<AtlasPage>> pages;
};
AheadList& Ahead() {
  static AheadList list;
  return list;
}
}  // namespace

AtlasPage::AtlasPage(std::string name, std::vector<std::uint8_t> png, int width, int height)
    : name_(std::move(name)),
      png_(std::make_shared<const std::vector<std::uint8_t>>(std::move(png))),
      width_(width),
      height_(height) {}

void AtlasPage::LoadAhead(const std::shared_ptr<AtlasPage>& page) {
  if (!page) return;
  AheadList& ahead = Ahead();
  std::lock_guard lock(ahead.mutex);
  // Pruning on each add keeps expired entries from piling up.
  std::erase_if(ahead.pages, [](const std::weak_ptr<AtlasPage>& w) { return w.expired(); });
  const bool listed = std::any_of(ahead.pages.begin(), ahead.pages.end(),
                                  [&](const std::weak_ptr<AtlasPage>& w) { return w.lock() == page; });
  if (!listed) ahead.pages.push_back(page);
}

std::vector<std::shared_ptr<AtlasPage>> AtlasPage::PagesToLoadAhead() {
  AheadList& ahead = Ahead();
  std::lock_guard lock(ahead.mutex);
  std::vector<std::shared_ptr<AtlasPage>> alive;
  for (const auto& w : ahead.pages)
    if (auto page = w.lock()) alive.push_back(std::move(page));
  // The list is left as it was, so a second call gets the surviving pages again.
  return alive;
}

}  // namespace platform
