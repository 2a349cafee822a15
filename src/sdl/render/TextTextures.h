#pragma once
// Label text as textures: laid out in canvas units (LabelLayout), drawn once in white at the
// window's pixel size, each run in its own face, then tinted by the label's colour when drawn, so
// colour and alpha tweens cost nothing. Textures that were not used for a while are dropped.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/ui/Graphic.h"
#include "sdl/render/LabelLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

struct TextImage {
  SDL_Texture* fill = nullptr;
  SDL_Texture* outline = nullptr;  // null without outline
  int width = 0, height = 0;       // pixels, outline included
  int outlinePixels = 0;
  int lines = 0;
  int fontSize = 0;  // canvas units, after shrinking to fit
};

class TextTextures {
 public:
  explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // The label's text laid out in its rect and drawn at `pixelsPerUnit`; null when there is
  // nothing to draw or no font.
  const TextImage* Get(const Label& label, float pixelsPerUnit);
  // Drops textures unused for the last few hundred frames.
  void EndFrame();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    TextImage image;
    std::uint64_t lastUsed = 0;
  };
  struct Layout {
    LabelLayout layout;
    std::uint64_t lastUsed = 0;
  };
  const LabelLayout& LayoutOf(const Label& label);
  bool Render(const Label& label, const LabelLayout& layout, int pixelSize, TextImage& out);
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, Layout> layouts_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
