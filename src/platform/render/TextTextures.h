#pragma once
// Label text as textures: laid out, broken into lines and drawn once in white, then tinted by the
// label's colour when drawn, so colour and alpha tweens cost nothing. Textures that were not used
// for a while are dropped.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/ui/Graphic.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

struct TextImage {
  SDL_Texture* fill = nullptr;
  SDL_Texture* outline = nullptr;  // null without outline
  int width = 0, height = 0;       // pixels, outline included
  int outlinePixels = 0;
};

class TextTextures {
 public:
  explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // The label's text at a pixel size, wrapped at `wrapWidth` pixels (0: no wrapping); null
  // when there is nothing to draw or no font.
  const TextImage* Get(const Label& label, int pixelSize, int wrapWidth);
  // Drops textures unused for the last few hundred frames.
  void EndFrame();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    TextImage image;
    std::uint64_t lastUsed = 0;
  };
  bool Render(const Label& label, int pixelSize, int wrapWidth, TextImage& out);
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
