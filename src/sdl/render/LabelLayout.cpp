#include "sdl/render/LabelLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "sdl/render/FontLibrary.h"
#include "sdl/render/TextLayout.h"

namespace platform {
namespace {
// Text is measured at this many pixels per canvas unit: fine enough that hinting and rounding
// of single glyphs do not move a break.
constexpr int kLayoutScale = 2;
constexpr float kSlack = 0.5f;  // canvas units a block may pass its rect by rounding
}  // namespace

FacePair FacePair::At(int pixelSize, bool bold, int outline) {
  auto& fonts = FontLibrary::Get();
  return {fonts.Font(FontFace::Latin, pixelSize, bold, outline), fonts.Font(FontFace::Cjk, pixelSize, bold, outline)};
}

int FacePair::Width(const std::string& line) const {
  int width = 0;
  for (const TextRun& run : SplitRuns(line)) {
    int w = 0;
    if (!run.text.empty() && TTF_SizeUTF8(of(run.face), run.text.c_str(), &w, nullptr) == 0) width += w;
  }
  return width;
}

int FacePair::Ascent() const { return std::max(TTF_FontAscent(latin), TTF_FontAscent(cjk)); }
int FacePair::LineSkip() const { return std::max(TTF_FontLineSkip(latin), TTF_FontLineSkip(cjk)); }
int FacePair::Height() const { return std::max(TTF_FontHeight(latin), TTF_FontHeight(cjk)); }

LabelLayout LayOutLabel(const Label& label) {
  LabelLayout layout;
  const SceneObject* object = label.gameObject();
  if (label.text.empty() || !object || label.fontSize <= 0) return layout;
  const Rect rect = object->LocalRect();
  const int smallest = label.minFontSize > 0 ? std::min(label.minFontSize, label.fontSize) : label.fontSize;
  for (int size = label.fontSize; size >= smallest; --size) {
    const FacePair faces = FacePair::At(size * kLayoutScale, label.bold, 0);
    if (!faces.ok()) return {};
    const int wrapAt = label.wrap ? static_cast<int>(std::floor(rect.w * kLayoutScale)) : 0;
    bool cutWord = false;
    layout.lines = BreakLines(
        label.text, wrapAt, [&faces](const std::string& s) { return faces.Width(s); }, &cutWord);
    int widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, faces.Width(line));
    layout.fontSize = size;
    layout.width = static_cast<float>(widest) / kLayoutScale;
    layout.height = static_cast<float>(faces.LineSkip() * static_cast<int>(layout.lines.size() - 1) + faces.Height()) /
                    kLayoutScale;
    // A word cut in two does not fit either: a smaller size may keep it whole.
    layout.fits = !cutWord && layout.height <= rect.h + kSlack && (!label.wrap || layout.width <= rect.w + kSlack);
    if (layout.fits) break;
  }
  return layout;
}

void InstallLabelFit() {
  SetLabelFit([](const Label& label) { return LayOutLabel(label).fontSize; });
}

}  // namespace platform
