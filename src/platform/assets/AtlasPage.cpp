/*
 * Turns a page's stored PNG into an RGBA surface the first time one is asked for, and holds that
 * surface until the page is destroyed.
 */
#include "platform/assets/AtlasPage.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Log.h"

namespace platform {

AtlasPage::AtlasPage(std::string name, std::vector<std::uint8_t> png, int width, int height)
    : name_(std::move(name)), png_(std::move(png)), width_(width), height_(height) {}

AtlasPage::~AtlasPage() {
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* AtlasPage::Surface() const {
  // A failed decode also uses up the flag, so later calls return null without another attempt or
  // log line.
  std::call_once(decodeOnce_, [this] {
    SDL_RWops* rw = SDL_RWFromConstMem(png_.data(), static_cast<int>(png_.size()));
    SDL_Surface* decoded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!decoded) {
      Log::Error("atlas page " + name_ + " is not a readable PNG: " + IMG_GetError());
      return;
    }
    surface_ = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    // Swapping with a temporary frees the capacity too. It must follow the decode, since the
    // stream reads png_ in place.
    std::vector<std::uint8_t>().swap(png_);  // the decoded surface is all a renderer needs now
    if (!surface_) Log::Error("atlas page " + name_ + " cannot be converted: " + SDL_GetError());
  });
  return surface_;
}

}  // namespace platform
