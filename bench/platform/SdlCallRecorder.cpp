/*
 * Each caught SDL function stores its arguments as an SdlOp, if a list is set, and then calls
 * SDL's own function through a Real wrapper. Replay runs the stored list through Replayer, which
 * uses the same wrappers directly, so replayed calls are not recorded again. The list belongs to
 * the caller and must live until StopRecording. Textures are kept as bare pointers and must still
 * exist at replay.
 */
#include "SdlCallRecorder.h"

#include <dlfcn.h>

namespace bench {
namespace {
std::vector<SdlOp>* recording = nullptr;

template <class Fn>
Fn Real(const char* name) {
  // RTLD_NEXT searches the libraries after this program. Calling SDL by name would land in the
  // definitions below and recurse without end.
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}
// The static makes each wrapper look its function up once, on its first call; the type comes from
// SDL's own declaration.
#define REAL(name) static const auto real = Real<decltype(&::name)>(#name)

void Record(SdlOp op) {
  if (recording) recording->push_back(std::move(op));
}

int RealClip(SDL_Renderer* r, const SDL_Rect* rect) {
  REAL(SDL_RenderSetClipRect);
  return real(r, rect);
}
int RealDrawColor(SDL_Renderer* r, Uint8 red, Uint8 g, Uint8 b, Uint8 a) {
  REAL(SDL_SetRenderDrawColor);
  return real(r, red, g, b, a);
}
int RealBlend(SDL_Renderer* r, SDL_BlendMode mode) {
  REAL(SDL_SetRenderDrawBlendMode);
  return real(r, mode);
}
int RealColorMod(SDL_Texture* t, Uint8 red, Uint8 g, Uint8 b) {
  REAL(SDL_SetTextureColorMod);
  return real(t, red, g, b);
}
int RealAlphaMod(SDL_Texture* t, Uint8 a) {
  REAL(SDL_SetTextureAlphaMod);
  return real(t, a);
}
int RealCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst) {
  REAL(SDL_RenderCopyF);
  return real(r, t, src, dst);
}
int RealFill(SDL_Renderer* r, const SDL_FRect* rect) {
  REAL(SDL_RenderFillRectF);
  return real(r, rect);
}
int RealGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* i, int ni) {
  REAL(SDL_RenderGeometry);
  return real(r, t, v, nv, i, ni);
}
int RealClear(SDL_Renderer* r) {
  REAL(SDL_RenderClear);
  return real(r);
}

struct Replayer {
  SDL_Renderer* r;
  // A null rectangle turns clipping off, whereas an empty one would not mean the same.
  void operator()(const ClipOp& op) const { RealClip(r, op.on ? &op.rect : nullptr); }
  void operator()(const DrawColorOp& op) const { RealDrawColor(r, op.r, op.g, op.b, op.a); }
  void operator()(const BlendOp& op) const { RealBlend(r, op.mode); }
  void operator()(const TintOp& op) const {
    // For alpha the value travels in r, so an alpha of 128 is stored as r = 128 with g and b at 0.
    op.alpha ? RealAlphaMod(op.texture, op.r) : RealColorMod(op.texture, op.r, op.g, op.b);
  }
  void operator()(const CopyOp& op) const { RealCopy(r, op.texture, op.whole ? nullptr : &op.src, &op.dst); }
  void operator()(const FillOp& op) const { RealFill(r, &op.rect); }
  void operator()(const GeometryOp& op) const {
    // Without indices SDL takes the vertices in order, three to a triangle, so an empty list goes
    // back to the null pointer it was recorded from.
    RealGeometry(r, op.texture, op.vertices.data(), int(op.vertices.size()),
                 op.indices.empty() ? nullptr : op.indices.data(), int(op.indices.size()));
  }
  void operator()(const ClearOp&) const { RealClear(r); }
};
}  // namespace

void StartRecording(std::vector<SdlOp>* into) { recording = into; }
void StopRecording() { recording = nullptr; }
void Replay(SDL_Renderer* renderer, const std::vector<SdlOp>& ops) {
  for (const SdlOp& op : ops) std::visit(Replayer{renderer}, op);
}

}  // namespace bench

// The caught calls: recorded, then passed on.
extern "C" {
using namespace bench;

int SDL_RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* rect) {
  // The rectangle is copied, as the caller's may be gone by the time of the replay.
  Record(ClipOp{rect != nullptr, rect ? *rect : SDL_Rect{}});
  return RealClip(r, rect);
}
int SDL_SetRenderDrawColor(SDL_Renderer* r, Uint8 red, Uint8 g, Uint8 b, Uint8 a) {
  Record(DrawColorOp{red, g, b, a});
  return RealDrawColor(r, red, g, b, a);
}
int SDL_SetRenderDrawBlendMode(SDL_Renderer* r, SDL_BlendMode mode) {
  Record(BlendOp{mode});
  return RealBlend(r, mode);
}
int SDL_SetTextureColorMod(SDL_Texture* t, Uint8 red, Uint8 g, Uint8 b) {
  Record(TintOp{t, false, red, g, b});
  return RealColorMod(t, red, g, b);
}
int SDL_SetTextureAlphaMod(SDL_Texture* t, Uint8 a) {
  Record(TintOp{t, true, a, 0, 0});
  return RealAlphaMod(t, a);
}
int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst) {
  Record(CopyOp{t, src == nullptr, src ? *src : SDL_Rect{}, dst ? *dst : SDL_FRect{}});
  return RealCopy(r, t, src, dst);
}
int SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
  Record(FillOp{rect ? *rect : SDL_FRect{}});
  return RealFill(r, rect);
}
int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* i, int ni) {
  // Both arrays are copied in full for the same reason.
  Record(GeometryOp{t, std::vector<SDL_Vertex>(v, v + nv), i ? std::vector<int>(i, i + ni) : std::vector<int>{}});
  return RealGeometry(r, t, v, nv, i, ni);
}
int SDL_RenderClear(SDL_Renderer* r) {
  Record(ClearOp{});
  return RealClear(r);
}
}
