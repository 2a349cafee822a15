#pragma once
// Records the SDL drawing calls our renderer makes, exactly as made (clip rectangles, blend
// modes, draw colours, texture tints, copies, fills, geometry), so that the raw-SDL2 baseline
// replays the very same calls without the scene graph, layout or draw list in between.
//
// The calls are caught by definitions in this program, which take the place of SDL's for code
// linked into it (the renderer's static library) and pass every call on to SDL.
#include <SDL.h>

#include <variant>
#include <vector>

namespace bench {

struct ClipOp {
  bool on;
  SDL_Rect rect;
};
struct DrawColorOp {
  Uint8 r, g, b, a;
};
struct BlendOp {
  SDL_BlendMode mode;
};
struct TintOp {
  SDL_Texture* texture;
  bool alpha;  // alpha modulation, else colour
  Uint8 r, g, b;
};
struct CopyOp {
  SDL_Texture* texture;
  bool whole;
  SDL_Rect src;
  SDL_FRect dst;
};
struct FillOp {
  SDL_FRect rect;
};
struct GeometryOp {
  SDL_Texture* texture;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};
struct ClearOp {};
using SdlOp = std::variant<ClipOp, DrawColorOp, BlendOp, TintOp, CopyOp, FillOp, GeometryOp, ClearOp>;

// While recording, the calls made on any renderer are appended to `into`.
void StartRecording(std::vector<SdlOp>* into);
void StopRecording();
// Makes the recorded calls again, straight to SDL.
void Replay(SDL_Renderer* renderer, const std::vector<SdlOp>& ops);

}  // namespace bench
