#pragma once
// A label's text laid out in canvas units, so a frame wraps the same at every window size: the
// lines are broken where the label's rect ends, measured at the canvas size of the font (at a
// fixed finer scale), and only then drawn at the window's pixel size. A label with a smallest
// size shrinks its text, one size at a time, until the lines fit its rect's height without a
// word cut in two.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "sdl/render/TextRuns.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

struct LabelLayout {
  std::vector<std::string> lines;
  int fontSize = 0;             // canvas units
  float width = 0, height = 0;  // of the block, canvas units
  bool fits = true;             // false when even the smallest size overflows the rect
};

// The layout of a label's text in its rect; no lines without text or font.
LabelLayout LayOutLabel(const Label& label);
// Makes platform::DrawnFontSize answer the size LayOutLabel draws a label at.
void InstallLabelFit();

// The game's two faces at one pixel size, and what a line measures with them.
struct FacePair {
  TTF_Font* latin = nullptr;
  TTF_Font* cjk = nullptr;
  static FacePair At(int pixelSize, bool bold, int outline);
  bool ok() const { return latin && cjk; }
  TTF_Font* of(FontFace face) const { return face == FontFace::Latin ? latin : cjk; }
  int Width(const std::string& line) const;  // pixels
  int Ascent() const;
  int LineSkip() const;
  int Height() const;
};

}  // namespace platform
