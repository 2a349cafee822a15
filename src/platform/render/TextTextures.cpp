/*
 * Turns labels into white textures and keeps them for reuse. Get builds a key from what shapes the
 * pixels and calls Render only for a key it does not hold; Render breaks and measures the lines
 * with the plain font, then draws fill and outline as two textures of equal size. EndFrame
 * advances the frame count that Get stamps on entries and frees those left unused. The textures
 * belong to the renderer, so it has to outlive this object.
 */
#include "platform/render/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"

namespace platform {
namespace {
constexpr std::uint64_t kUnusedFrames = 300;

void Free(TextImage& image) {
  if (image.fill) SDL_DestroyTexture(image.fill);
  if (image.outline) SDL_DestroyTexture(image.outline);
  image = {};
}

// 0 left, 1 centre, 2 right.
int HorizontalOf(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }

// Pixels of outline for a label drawn at a pixel size (its outline is given in canvas units).
int OutlinePixels(const Label& label, int pixelSize) {
  // An outline of 2 at font size 20, drawn at 50 pixels, gives 2 * 50 / 20 = 5; a result that
  // rounds down to 0 is raised to 1 so the outline does not vanish.
  return label.outline > 0 ? std::max(1, label.outline * pixelSize / std::max(1, label.fontSize)) : 0;
}

struct Block {
  std::vector<std::string> lines;
  std::vector<int> widths;  // of each line without outline
  int blockWidth = 0;       // widest line without outline
  int width = 0, height = 0, lineSkip = 0, outline = 0, horizontal = 0;
};

// Draws the lines in white on a transparent surface, each placed as the unoutlined text would
// be, moved by `offset` (an outlined glyph starts `outline` pixels up and left of the plain one).
SDL_Surface* DrawLines(TTF_Font* font, const Block& block, int offset) {
  const auto& lines = block.lines;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  // White with no alpha, so blending glyphs onto it keeps their edges white rather than dark.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  for (size_t i = 0; i < lines.size(); ++i) {
    // An empty line still takes up its height, because y follows from the index.
    if (lines[i].empty()) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!line) continue;
    const int free = block.blockWidth - block.widths[i];
    const int x = block.horizontal == 0 ? 0 : block.horizontal == 1 ? free / 2 : free;
    SDL_Rect at{x + offset, static_cast<int>(i) * block.lineSkip + offset, line->w, line->h};
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(line, nullptr, surface, &at);
    SDL_FreeSurface(line);
  }
  return surface;
}

// Takes over the surface and frees it whether or not the texture is made; null passes through, so
// the result of DrawLines can be handed in unchecked.
SDL_Texture* ToTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}
}  // namespace

TextTextures::~TextTextures() {
  for (auto& entry : entries_) Free(entry.second.image);
}

// The pointer holds until EndFrame drops the entry; adding other entries does not move it. A
// failed Render is not stored, so the next call tries again.
const TextImage* TextTextures::Get(const Label& label, int pixelSize, int wrapWidth) {
  if (label.text.empty() || pixelSize <= 0) return nullptr;
  if (!label.wrap) wrapWidth = 0;
  const int outline = OutlinePixels(label, pixelSize);
  std::string key = label.text;
  // Whatever changes the pixels has to be in the key, or different labels would share a texture.
  // Bold, centred text at 32 pixels with outline 2 and no wrapping ends in 32/0/2/1b.
  key += '\x1f' + std::to_string(pixelSize) + '/' + std::to_string(wrapWidth) + '/' + std::to_string(outline) + '/' +
         std::to_string(HorizontalOf(label.alignment)) + (label.bold ? "b" : "");
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    if (!Render(label, pixelSize, wrapWidth, entry.image)) return nullptr;
    it = entries_.emplace(std::move(key), entry).first;
  }
  it->second.lastUsed = frame_;
  return &it->second.image;
}

bool TextTextures::Render(const Label& label, int pixelSize, int wrapWidth, TextImage& out) {
  TTF_Font* font = FontLibrary::Get().Font(pixelSize, label.bold, 0);
  if (!font) return false;
  const auto measure = [font](const std::string& s) {
    int w = 0;
    return s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, nullptr) != 0 ? 0 : w;
  };
  Block block;
  block.lines = BreakLines(label.text, wrapWidth, measure);
  for (const auto& line : block.lines) block.blockWidth = std::max(block.blockWidth, block.widths.emplace_back(measure(line)));
  if (block.blockWidth == 0) return false;
  block.outline = OutlinePixels(label, pixelSize);
  block.lineSkip = TTF_FontLineSkip(font);
  block.width = block.blockWidth + 2 * block.outline;
  // Three lines with a skip of 30, a font height of 28 and an outline of 2 give 60 + 28 + 4 = 92.
  // BreakLines returns at least one line, so size() - 1 does not wrap round.
  block.height = block.lineSkip * static_cast<int>(block.lines.size() - 1) + TTF_FontHeight(font) + 2 * block.outline;
  block.horizontal = HorizontalOf(label.alignment);

  out.width = block.width, out.height = block.height, out.outlinePixels = block.outline;
  // The fill is moved in by the outline's width, so that it lines up with the outline texture
  // drawn at offset 0.
  out.fill = ToTexture(renderer_, DrawLines(font, block, block.outline));
  if (block.outline > 0)
    if (TTF_Font* outlined = FontLibrary::Get().Font(pixelSize, label.bold, block.outline))
      out.outline = ToTexture(renderer_, DrawLines(outlined, block, 0));
  if (!out.fill) {
    Log::Error("text: cannot make a texture for \"" + label.text + "\": " + SDL_GetError());
    Free(out);
    return false;
  }
  return true;
}

void TextTextures::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used at frame 100 survives frame 400 and goes at 401.
    if (frame_ - it->second.lastUsed <= kUnusedFrames) {
      ++it;
      continue;
    }
    Free(it->second.image);
    it = entries_.erase(it);
  }
}

}  // namespace platform
