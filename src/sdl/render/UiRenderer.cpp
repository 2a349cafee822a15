#include "sdl/render/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "sdl/assets/AtlasPage.h"

namespace platform {
namespace {

SDL_Color ToSdl(const Color& c, float alphaScale = 1) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alphaScale)};
}

// A rectangle of local space with the part of a texture it shows (v grows downwards).
struct Quad {
  float x0, y0, x1, y1;
  float u0 = 0, v0 = 1, u1 = 1, v1 = 0;  // (u0, v0) at (x0, y0): bottom-left
};

// Unturned, unmirrored quads are plain copies and fills, which every renderer does fastest.
bool DrawUpright(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& q, const Affine2& toPixels,
                 SDL_Color color) {
  if (toPixels.b != 0 || toPixels.c != 0 || toPixels.a <= 0 || toPixels.d >= 0) return false;
  const Vec2 lo = toPixels.Apply({q.x0, q.y1}), hi = toPixels.Apply({q.x1, q.y0});  // top-left, bottom-right
  const SDL_FRect dst{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  if (!texture) {
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    return SDL_RenderFillRectF(renderer, &dst) == 0;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const int x0 = int(std::lround(q.u0 * tw)), x1 = int(std::lround(q.u1 * tw));
  const int y0 = int(std::lround(q.v1 * th)), y1 = int(std::lround(q.v0 * th));
  if (x1 <= x0 || y1 <= y0) return true;
  const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  return SDL_RenderCopyF(renderer, texture, &src, &dst) == 0;
}

// SDL's software rasteriser multiplies a triangle's area (in half pixels, so eight times the pixel
// area) by a texel coordinate in 32 bits. A large turned or mirrored quad overflows it: half the
// quad samples the wrong part of the page or memory past it (a black wedge with bits of other
// sprites). The number of cells along each side that keeps every textured triangle below that.
int SafeCellsAlong(float pixels, SDL_Texture* texture) {
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const double maxTexel = std::max({tw, th, 1}) + 1.0;
  const double triangleArea = 2147483647.0 / (8.0 * maxTexel) / 2.0;  // half again for vertex rounding
  const double cellSide = std::sqrt(2.0 * triangleArea);              // a square cell: two such triangles
  const double cells = std::ceil(std::fabs(pixels) / cellSide);
  return cells >= 1 && cells <= 256 ? int(cells) : cells > 256 ? 256 : 1;
}

void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& q, const Affine2& toPixels, SDL_Color color,
              bool softwareRaster) {
  if (DrawUpright(renderer, texture, q, toPixels, color)) return;
  int nx = 1, ny = 1;
  if (softwareRaster && texture) {
    nx = SafeCellsAlong(std::hypot(toPixels.a, toPixels.b) * (q.x1 - q.x0), texture);
    ny = SafeCellsAlong(std::hypot(toPixels.c, toPixels.d) * (q.y1 - q.y0), texture);
  }
  auto vertexAt = [&](float s, float t) {
    const Vec2 p = toPixels.Apply({q.x0 + (q.x1 - q.x0) * s, q.y0 + (q.y1 - q.y0) * t});
    return SDL_Vertex{{p.x, p.y}, color, {q.u0 + (q.u1 - q.u0) * s, q.v0 + (q.v1 - q.v0) * t}};
  };
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(size_t(nx + 1) * size_t(ny + 1) + size_t(nx) * size_t(ny));
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) vertices.push_back(vertexAt(float(i) / nx, float(j) / ny));
  std::vector<int> indices;
  indices.reserve(size_t(nx) * size_t(ny) * 12);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const int k = j * (nx + 1) + i;  // lower-left corner of the cell
      if (!softwareRaster) {
        indices.insert(indices.end(), {k, k + 1, k + nx + 2, k, k + nx + 2, k + nx + 1});
        continue;
      }
      // The software renderer turns two triangles that make an axis-aligned rectangle into a
      // plain copy, which can flip but not turn: a quarter-turned sprite came out mirrored.
      // Four triangles around the cell's centre never pair up into such a rectangle.
      const int c = static_cast<int>(vertices.size());
      vertices.push_back(vertexAt((i + 0.5f) / nx, (j + 0.5f) / ny));
      indices.insert(indices.end(), {c, k, k + 1, c, k + 1, k + nx + 2, c, k + nx + 2, k + nx + 1, c, k + nx + 1, k});
    }
  if (SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), indices.data(),
                         int(indices.size())) != 0) {
    static bool reported = false;
    if (!reported) Log::Error(std::string("render: cannot draw geometry: ") + SDL_GetError());
    reported = true;
  }
}

float CanvasScaleOf(const SceneObject* object) {
  while (object->parent()) object = object->parent();
  const auto* canvas = object->GetComponent<Canvas>();
  return canvas ? canvas->scaleFactor() : 1.0f;
}

// Shrinks a rect to the sprite's aspect ratio, centred.
void FitAspect(Quad& q, float spriteW, float spriteH) {
  const float w = q.x1 - q.x0, h = q.y1 - q.y0;
  if (spriteW <= 0 || spriteH <= 0 || w <= 0 || h <= 0) return;
  const float aspect = spriteW / spriteH;
  if (w / h > aspect) {
    const float fitted = h * aspect;
    q.x0 += (w - fitted) / 2, q.x1 = q.x0 + fitted;
  } else {
    const float fitted = w / aspect;
    q.y0 += (h - fitted) / 2, q.y1 = q.y0 + fitted;
  }
}

}  // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer) : renderer_(renderer), texts_(renderer), pages_(renderer) {
  SDL_RendererInfo info;
  softwareRaster_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

UiRenderer::~UiRenderer() = default;

void UiRenderer::DrawFrame() { DrawFrame(BuildDrawList()); }

void UiRenderer::DrawFrame(const std::vector<DrawItem>& items) {
  const SDL_Color bg = ToSdl(background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  Draw(items);
}

void UiRenderer::Draw(const std::vector<DrawItem>& items) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  // The layout used the screen size; the output may differ (high-density displays).
  const float kx = Screen::width() > 0 ? float(outW) / float(Screen::width()) : 1.0f;
  const float ky = Screen::height() > 0 ? float(outH) / float(Screen::height()) : 1.0f;
  std::vector<float> scales(items.size());
  float density = 0;  // the most pixels per canvas unit anything is drawn at
  for (size_t i = 0; i < items.size(); ++i) {
    scales[i] = CanvasScaleOf(items[i].graphic->gameObject());
    density = std::max(density, scales[i] * std::max(kx, ky));
  }
  if (!items.empty()) pages_.SetDensity(density);
  pages_.LoadAhead();  // before drawing, so a page that became ready shows in this frame
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    const Graphic* graphic = item.graphic;
    if (graphic->color.a <= 0) continue;
    const float scale = scales[i];
    const Affine2 canvasToPixels{scale * kx, 0, 0, -scale * ky, 0, float(outH)};
    if (item.clipped) {
      const Rect& c = item.clip;
      const int x0 = int(std::floor(c.x * scale * kx)), x1 = int(std::ceil((c.x + c.w) * scale * kx));
      const int y0 = int(std::floor(outH - (c.y + c.h) * scale * ky)), y1 = int(std::ceil(outH - c.y * scale * ky));
      if (x1 <= x0 || y1 <= y0) continue;
      const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
      SDL_RenderSetClipRect(renderer_, &clip);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    const Affine2 toPixels = item.toCanvas.Then(canvasToPixels);
    if (dynamic_cast<const Image*>(graphic))
      DrawImage(item, toPixels);
    else if (dynamic_cast<const Label*>(graphic))
      DrawLabel(item, toPixels, scale * ky);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.EndFrame();
  pages_.ForgetDeadPages();
}

void UiRenderer::DrawImage(const DrawItem& item, const Affine2& toPixels) {
  const auto& image = static_cast<const Image&>(*item.graphic);
  const Rect r = image.gameObject()->LocalRect();
  Quad q{r.x, r.y, r.x + r.w, r.y + r.h};
  SDL_Texture* texture = nullptr;
  if (const Sprite* sprite = image.sprite.get()) {
    const PageTextures::Texture* page = sprite->page ? pages_.Get(sprite->page) : nullptr;
    if (!page) return;  // an unreadable page was reported when it was decoded
    texture = page->texture;
    q.u0 = float(sprite->x) / page->width, q.u1 = float(sprite->x + sprite->w) / page->width;
    q.v1 = float(sprite->y) / page->height, q.v0 = float(sprite->y + sprite->h) / page->height;
    if (image.preserveAspect) FitAspect(q, float(sprite->w), float(sprite->h));
  }
  if (image.filled) {
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    q.x1 = q.x0 + (q.x1 - q.x0) * amount;
    q.u1 = q.u0 + (q.u1 - q.u0) * amount;
  }
  DrawQuad(renderer_, texture, q, toPixels, ToSdl(image.color), softwareRaster_);
}

void UiRenderer::DrawLabel(const DrawItem& item, const Affine2& toPixels, float pixelsPerUnit) {
  const auto& label = static_cast<const Label&>(*item.graphic);
  const Rect r = label.gameObject()->LocalRect();
  const TextImage* text = texts_.Get(label, pixelsPerUnit);
  if (!text) return;
  const float w = text->width / pixelsPerUnit, h = text->height / pixelsPerUnit;
  const float outline = text->outlinePixels / pixelsPerUnit;
  const int horizontal = static_cast<int>(label.alignment) % 3, vertical = static_cast<int>(label.alignment) / 3;
  // The block is placed as the text without outline would be; the outline reaches past it.
  float x = horizontal == 0   ? r.x
            : horizontal == 1 ? r.x + (r.w - (w - 2 * outline)) / 2
                              : r.x + r.w - (w - 2 * outline);
  float top = vertical == 0 ? r.y + r.h : vertical == 1 ? r.y + (r.h + (h - 2 * outline)) / 2 : r.y + (h - 2 * outline);
  x -= outline, top += outline;
  const Quad q{x, top - h, x + w, top};
  if (text->outline)
    DrawQuad(renderer_, text->outline, q, toPixels, ToSdl(label.outlineColor, label.color.a), softwareRaster_);
  DrawQuad(renderer_, text->fill, q, toPixels, ToSdl(label.color), softwareRaster_);
}

}  // namespace platform
