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
  // Kept from call to call: a frame that draws the same turned sprite allocates nothing.
  static std::vector<SDL_Vertex> vertices;
  static std::vector<int> indices;
  vertices.clear();
  indices.clear();
  vertices.reserve(size_t(nx + 1) * size_t(ny + 1) + size_t(nx) * size_t(ny));
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) vertices.push_back(vertexAt(float(i) / nx, float(j) / ny));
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
  // Plain geometry blends by the renderer's draw mode, which the previous plain fill left.
  if (!texture) SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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

void UiRenderer::ClearToBackground() {
  const SDL_Color bg = ToSdl(background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
}

void UiRenderer::DrawFrame(const std::vector<DrawItem>& items) {
  ClearToBackground();
  Draw(items);
}

void UiRenderer::Draw(const std::vector<DrawItem>& items) { DrawSelected(items, nullptr); }

UiRenderer::Output UiRenderer::OutputNow() const {
  Output out;
  SDL_GetRendererOutputSize(renderer_, &out.w, &out.h);
  // The layout used the screen size; the output may differ (high-density displays).
  out.kx = Screen::width() > 0 ? float(out.w) / float(Screen::width()) : 1.0f;
  out.ky = Screen::height() > 0 ? float(out.h) / float(Screen::height()) : 1.0f;
  return out;
}

bool UiRenderer::ClipInPixels(const DrawItem& item, float scale, const Output& out, SDL_Rect* clip) {
  const Rect& c = item.clip;
  const int x0 = int(std::floor(c.x * scale * out.kx)), x1 = int(std::ceil((c.x + c.w) * scale * out.kx));
  const int y0 = int(std::floor(out.h - (c.y + c.h) * scale * out.ky)),
            y1 = int(std::ceil(out.h - c.y * scale * out.ky));
  if (x1 <= x0 || y1 <= y0) return false;
  *clip = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
  return true;
}

void UiRenderer::DrawSelected(const std::vector<DrawItem>& items, const std::vector<char>* selected) {
  const Output out = OutputNow();
  scales_.resize(items.size());
  float density = 0;  // the most pixels per canvas unit anything is drawn at
  for (size_t i = 0; i < items.size(); ++i) {
    scales_[i] = CanvasScaleOf(items[i].graphic->gameObject());
    density = std::max(density, scales_[i] * std::max(out.kx, out.ky));
  }
  if (!items.empty()) pages_.SetDensity(density);
  pages_.LoadAhead();  // before drawing, so a page that became ready shows in this frame
  for (size_t i = 0; i < items.size(); ++i) {
    if (selected && !(*selected)[i]) continue;
    const DrawItem& item = items[i];
    const Graphic* graphic = item.graphic;
    if (graphic->color.a <= 0) continue;
    const float scale = scales_[i];
    const Affine2 canvasToPixels{scale * out.kx, 0, 0, -scale * out.ky, 0, float(out.h)};
    if (item.clipped) {
      SDL_Rect clip;
      if (!ClipInPixels(item, scale, out, &clip)) continue;
      SDL_RenderSetClipRect(renderer_, &clip);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    const Affine2 toPixels = item.toCanvas.Then(canvasToPixels);
    if (dynamic_cast<const Image*>(graphic))
      DrawImage(item, toPixels);
    else if (dynamic_cast<const Label*>(graphic))
      DrawLabel(item, toPixels, scale * out.ky);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.EndFrame();
  pages_.ForgetDeadPages();
}

bool UiRenderer::PixelBounds(const DrawItem& item, SDL_Rect* bounds) {
  const Output out = OutputNow();
  const float scale = CanvasScaleOf(item.graphic->gameObject());
  const Affine2 toPixels = item.toCanvas.Then(Affine2{scale * out.kx, 0, 0, -scale * out.ky, 0, float(out.h)});
  Rect local = item.graphic->gameObject()->LocalRect();
  if (const auto* label = dynamic_cast<const Label*>(item.graphic)) {
    const TextImage* text = texts_.Get(*label, scale * out.ky);
    if (!text) return false;
    const Quad q = LabelQuad(*label, *text, scale * out.ky);
    local = {q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0};
  }
  const Rect r = CanvasBounds(toPixels, local);
  // Filtering and edge coverage reach a pixel past the exact edges.
  int x0 = int(std::floor(r.x)) - 2, y0 = int(std::floor(r.y)) - 2;
  int x1 = int(std::ceil(r.x + r.w)) + 2, y1 = int(std::ceil(r.y + r.h)) + 2;
  if (item.clipped) {
    SDL_Rect clip;
    if (!ClipInPixels(item, scale, out, &clip)) return false;
    x0 = std::max(x0, clip.x), y0 = std::max(y0, clip.y);
    x1 = std::min(x1, clip.x + clip.w), y1 = std::min(y1, clip.y + clip.h);
  }
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, out.w), y1 = std::min(y1, out.h);
  if (x1 <= x0 || y1 <= y0) return false;
  *bounds = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
  return true;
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

Quad UiRenderer::LabelQuad(const Label& label, const TextImage& text, float pixelsPerUnit) {
  const Rect r = label.gameObject()->LocalRect();
  const float w = text.width / pixelsPerUnit, h = text.height / pixelsPerUnit;
  const float outline = text.outlinePixels / pixelsPerUnit;
  const int horizontal = static_cast<int>(label.alignment) % 3, vertical = static_cast<int>(label.alignment) / 3;
  // The block is placed as the text without outline would be; the outline reaches past it.
  float x = horizontal == 0   ? r.x
            : horizontal == 1 ? r.x + (r.w - (w - 2 * outline)) / 2
                              : r.x + r.w - (w - 2 * outline);
  float top = vertical == 0 ? r.y + r.h : vertical == 1 ? r.y + (r.h + (h - 2 * outline)) / 2 : r.y + (h - 2 * outline);
  x -= outline, top += outline;
  return Quad{x, top - h, x + w, top};
}

void UiRenderer::DrawLabel(const DrawItem& item, const Affine2& toPixels, float pixelsPerUnit) {
  const auto& label = static_cast<const Label&>(*item.graphic);
  const TextImage* text = texts_.Get(label, pixelsPerUnit);
  if (!text) return;
  const Quad q = LabelQuad(label, *text, pixelsPerUnit);
  if (text->outline)
    DrawQuad(renderer_, text->outline, q, toPixels, ToSdl(label.outlineColor, label.color.a), softwareRaster_);
  DrawQuad(renderer_, text->fill, q, toPixels, ToSdl(label.color), softwareRaster_);
}

}  // namespace platform
