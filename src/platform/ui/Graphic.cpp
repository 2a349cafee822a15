/*
 * Keeps one process-wide label-fitting hook and falls back to fontSize when it is unset or returns
 * no positive size.
 */
#include "platform/ui/Graphic.h"

namespace platform {
namespace {
LabelFit& Fit() {
  static LabelFit fit = nullptr;
  return fit;
}
}  // namespace

void SetLabelFit(LabelFit fit) { Fit() = fit; }

int DrawnFontSize(const Label& label) {
  const int fitted = Fit() ? Fit()(label) : 0;
  return fitted > 0 ? fitted : label.fontSize;
}

}  // namespace platform
