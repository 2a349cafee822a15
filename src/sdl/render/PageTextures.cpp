#include "sdl/render/PageTextures.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/Log.h"
#include "sdl/assets/AtlasPage.h"

namespace platform {
namespace {
constexpr float kHalfDensity = 0.5f + 1e-3f;

PixelImage Decode(const std::vector<std::uint8_t>& png, const std::string& name, bool halved) {
  std::string error;
  PixelImage image =
      halved ? DecodeImageHalved(png.data(), png.size(), &error) : DecodeImage(png.data(), png.size(), &error);
  if (!image) Log::Error("atlas page " + name + " is not a readable PNG: " + error);
  return image;
}

// A decode on a worker thread where threads exist; without them (a browser build without
// threads) it runs when its result is first asked for, in the frame after it was started.
std::future<PixelImage> DecodeAhead(const std::shared_ptr<AtlasPage>& page, bool halved) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  constexpr auto policy = std::launch::deferred;
#else
  constexpr auto policy = std::launch::async;
#endif
  return std::async(policy, [png = page->png(), name = page->name(), halved] { return Decode(*png, name, halved); });
}

bool Ready(const std::future<PixelImage>& decoding) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return true;
#else
  return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
#endif
}
}  // namespace

PageTextures::~PageTextures() {
  for (auto& [key, slot] : slots_)
    if (slot.made.texture) SDL_DestroyTexture(slot.made.texture);
}

PageTextures::Slot& PageTextures::SlotOf(const std::shared_ptr<AtlasPage>& page) {
  auto it = slots_.find(page.get());
  if (it != slots_.end() && it->second.page.lock() != page) {
    // A new page at the address of one that is gone: its old texture must not be reused.
    if (it->second.made.texture) SDL_DestroyTexture(it->second.made.texture);
    slots_.erase(it);
    it = slots_.end();
  }
  if (it == slots_.end()) {
    Slot slot;
    slot.page = page;
    it = slots_.emplace(page.get(), std::move(slot)).first;
  }
  return it->second;
}

void PageTextures::Upload(Slot& slot, const AtlasPage& page, PixelImage image, bool halved) {
  if (!image) {
    slot.failed = true;  // the decoder said why
    return;
  }
  // Made in the decoded layout, so the upload copies the pixels as they are.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture || SDL_UpdateTexture(texture, nullptr, image.pixels, image.pitch) != 0) {
    Log::Error("render: no texture for atlas page " + page.name() + ": " + SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    slot.failed = true;
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Texel i of a halved page covers pixels 2i and 2i + 1: twice its size is what sprite
  // rectangles are measured against.
  const int factor = halved ? 2 : 1;
  slot.made = {texture, image.width * factor, image.height * factor, halved};
}  // the decoded pixels are freed here

const PageTextures::Texture* PageTextures::Get(const std::shared_ptr<AtlasPage>& page) {
  Slot& slot = SlotOf(page);
  if (slot.made.texture || slot.failed) return slot.made.texture ? &slot.made : nullptr;
  if (whenReady_) {
    const auto ahead = AtlasPage::PagesToLoadAhead();
    const bool askedAhead = std::find(ahead.begin(), ahead.end(), page) != ahead.end();
    if (!askedAhead && !slot.decoding.valid()) {
      slot.decoding = DecodeAhead(page, halve_);
      slot.decodingHalved = halve_;
    }
    if (!askedAhead && !Ready(slot.decoding)) return nullptr;
  }
  if (slot.decoding.valid())
    Upload(slot, *page, slot.decoding.get(), slot.decodingHalved);
  else
    Upload(slot, *page, Decode(*page->png(), page->name(), halve_), halve_);
  return slot.made.texture ? &slot.made : nullptr;
}

bool PageTextures::pending() const {
  return std::any_of(slots_.begin(), slots_.end(), [](const auto& entry) { return entry.second.decoding.valid(); });
}

void PageTextures::LoadAhead() {
  // One decode at a time: only one page's pixels are ever held besides the textures.
  for (auto& [key, slot] : slots_)
    if (slot.decoding.valid()) {
      if (!Ready(slot.decoding)) return;
      if (auto page = slot.page.lock())
        Upload(slot, *page, slot.decoding.get(), slot.decodingHalved);
      else
        slot.decoding.get();
      return;  // one upload per frame
    }
  for (const auto& page : AtlasPage::PagesToLoadAhead()) {
    Slot& slot = SlotOf(page);
    if (slot.made.texture || slot.failed) continue;
    slot.decoding = DecodeAhead(page, halve_);
    slot.decodingHalved = halve_;
    return;
  }
}

void PageTextures::ForgetDeadPages() {
  for (auto it = slots_.begin(); it != slots_.end();) {
    if (!it->second.page.expired()) {
      ++it;
      continue;
    }
    if (it->second.made.texture) SDL_DestroyTexture(it->second.made.texture);
    it = slots_.erase(it);  // waits for a decode ahead still running (its page died meanwhile)
  }
}

void PageTextures::SetDensity(float pixelsPerUnit) {
  const bool halve = pixelsPerUnit <= kHalfDensity;
  if (halve == halve_) return;
  halve_ = halve;
  if (halve) return;  // textures already made at full size serve a smaller output as they are
  for (auto& [key, slot] : slots_)
    if (slot.made.halved) {
      SDL_DestroyTexture(slot.made.texture);
      slot.made = {};  // made again at full size when next drawn
    }
}

size_t PageTextures::textureCount() const {
  size_t n = 0;
  for (const auto& [key, slot] : slots_) n += slot.made.texture != nullptr;
  return n;
}

}  // namespace platform
