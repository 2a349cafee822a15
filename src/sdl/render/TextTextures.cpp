/*
 * Turns labels into textures through two caches. Get first finds or makes the label's layout, then
 * looks for an image by the laid-out lines, pixel size, outline, alignment and boldness, and
 * renders one on a miss. Each lookup stamps its entry with the current frame number; EndFrame
 * advances that number and evicts stale entries, so it belongs after the frame's drawing. A
 * pointer from Get refers into the cache and lasts until its entry is evicted.
 */
#include "sdl/render/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "sdl/render/FontLibrary.h"

namespace platform {
namespace {
constexpr std::uint64_t kUnusedFrames = 300;

// Clearing the struct nulls both pointers, so freeing the same image again does nothing.
void Free(TextImage& image) {
  if (image.fill) SDL_DestroyTexture(image.fill);
  if (image.outline) SDL_DestroyTexture(image.outline);
  image = {};
}

// 0 left, 1 centre, 2 right.
int HorizontalOf(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }

// Pixels of outline for a label drawn at a pixel size (its outline is given in canvas units).
int OutlinePixels(const Label& label, int pixelSize, int fontSize) {
  // Scales with the text but never vanishes: an outline of 2 at font size 24 drawn at 36 pixels
  // gives 3, while an outline of 1 drawn at 12 pixels divides to 0 and is raised to 1.
  return label.outline > 0 ? std::max(1, label.outline * pixelSize / std::max(1, fontSize)) : 0;
}

struct Block {
  // Borrowed from the layout, which must outlive the block.
  const std::vector<std::string>* lines = nullptr;
  std::vector<int> widths;  // of each line without outline
  int blockWidth = 0;       // widest line without outline
  int width = 0, height = 0, lineSkip = 0, ascent = 0, outline = 0, horizontal = 0;
};

// Draws the lines in white on a transparent surface, each run in its face with the baselines
// lined up, placed as the unoutlined text would be (`plain` advances the pen) and moved by
// `offset` (an outlined glyph starts `outline` pixels up and left of the plain one).
SDL_Surface* DrawLines(const FacePair& drawn, const FacePair& plain, const Block& block, int offset) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  // White with no alpha, so blending glyphs onto it keeps their edges white rather than dark.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  const auto& lines = *block.lines;
  for (size_t i = 0; i < lines.size(); ++i) {
    // A 140-pixel line in a 200-pixel block has 60 free, so it starts at 0, 30 or 60 by alignment.
    const int free = block.blockWidth - block.widths[i];
    int x = block.horizontal == 0 ? 0 : block.horizontal == 1 ? free / 2 : free;
    for (const TextRun& run : SplitRuns(lines[i])) {
      int advance = 0;
      // The pen advances by the plain face even when outlined glyphs are drawn; their own widths
      // would make the outline drift away from the fill. It also advances when rendering a run
      // fails.
      TTF_SizeUTF8(plain.of(run.face), run.text.c_str(), &advance, nullptr);
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(drawn.of(run.face), run.text.c_str(), SDL_Color{255, 255, 255, 255});
      if (glyphs) {
        const int baseline = block.ascent - TTF_FontAscent(plain.of(run.face));
        SDL_Rect at{x + offset, static_cast<int>(i) * block.lineSkip + baseline + offset, glyphs->w, glyphs->h};
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(glyphs, nullptr, surface, &at);
        SDL_FreeSurface(glyphs);
      }
      x += advance;
    }
  }
  return surface;
}

// Takes ownership of the surface and frees it on success or failure; a null surface passes through
// as a null texture.
SDL_Texture* ToTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// Rounds to quarter units for the key, so tiny size changes reuse a layout: 100.1 gives 400 and
// 100.2 gives 401.
std::string Round(float v) { return std::to_string(static_cast<long>(std::lround(v * 4))); }
}  // namespace

// The renderer must still exist here, because destroying an SDL renderer also frees its textures.
TextTextures::~TextTextures() {
  for (auto& entry : entries_) Free(entry.second.image);
}

const LabelLayout& TextTextures::LayoutOf(const Label& label) {
  const Rect r = label.gameObject()->LocalRect();
  std::string key = label.text;
  // The separator keeps digits at the end of the text from running into the font size.
  key += '\x1f' + std::to_string(label.fontSize) + '/' + std::to_string(label.minFontSize) + '/' + Round(r.w) + '/' +
         Round(r.h) + (label.wrap ? "w" : "") + (label.bold ? "b" : "");
  auto it = layouts_.find(key);
  if (it == layouts_.end()) it = layouts_.emplace(std::move(key), Layout{LayOutLabel(label)}).first;
  it->second.lastUsed = frame_;
  return it->second.layout;
}

const TextImage* TextTextures::Get(const Label& label, float pixelsPerUnit) {
  if (label.text.empty() || !label.gameObject() || pixelsPerUnit <= 0) return nullptr;
  const LabelLayout& layout = LayoutOf(label);
  if (layout.lines.empty()) return nullptr;
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(layout.fontSize) * pixelsPerUnit));
  if (pixelSize <= 0) return nullptr;
  std::string key;
  // Keyed by the broken lines rather than the rect, so labels of different widths share a texture
  // when their lines come out the same.
  for (const auto& line : layout.lines) key += line + '\n';
  key += '\x1f' + std::to_string(pixelSize) + '/' + std::to_string(OutlinePixels(label, pixelSize, layout.fontSize)) +
         '/' + std::to_string(HorizontalOf(label.alignment)) + (label.bold ? "b" : "");
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    // A failure is not cached, so the next call tries again.
    if (!Render(label, layout, pixelSize, entry.image)) return nullptr;
    it = entries_.emplace(std::move(key), entry).first;
  }
  it->second.lastUsed = frame_;
  return &it->second.image;
}

bool TextTextures::Render(const Label& label, const LabelLayout& layout, int pixelSize, TextImage& out) {
  const FacePair faces = FacePair::At(pixelSize, label.bold, 0);
  if (!faces.ok()) return false;
  Block block;
  block.lines = &layout.lines;
  for (const auto& line : layout.lines)
    block.blockWidth = std::max(block.blockWidth, block.widths.emplace_back(faces.Width(line)));
  if (block.blockWidth == 0) return false;
  block.outline = OutlinePixels(label, pixelSize, layout.fontSize);
  block.lineSkip = faces.LineSkip();
  block.ascent = faces.Ascent();
  block.width = block.blockWidth + 2 * block.outline;
  // The last line needs its full height, not a line skip: three lines with skip 40, height 38 and
  // outline 2 make 80 + 38 + 4 = 122.
  block.height = block.lineSkip * static_cast<int>(layout.lines.size() - 1) + faces.Height() + 2 * block.outline;
  block.horizontal = HorizontalOf(label.alignment);

  out.width = block.width, out.height = block.height, out.outlinePixels = block.outline;
  out.lines = static_cast<int>(layout.lines.size());
  out.fontSize = layout.fontSize;
  // The fill moves in by the outline width and the outline layer starts at 0, so both fit the same
  // rectangle when drawn over each other.
  out.fill = ToTexture(renderer_, DrawLines(faces, faces, block, block.outline));
  if (block.outline > 0)
    if (const FacePair outlined = FacePair::At(pixelSize, label.bold, block.outline); outlined.ok())
      out.outline = ToTexture(renderer_, DrawLines(outlined, faces, block, 0));
  // The fill is required, so an outline already made is released with it; a missing outline alone
  // still leaves usable text.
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
    // An entry idle for exactly 300 frames stays; at 301 it goes.
    if (frame_ - it->second.lastUsed <= kUnusedFrames) {
      ++it;
      continue;
    }
    Free(it->second.image);
    it = entries_.erase(it);
  }
  // Layouts own no textures, so erasing them needs no Free.
  std::erase_if(layouts_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kUnusedFrames; });
}

}  // namespace platform
