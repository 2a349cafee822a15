/*
 * Turns a tween's progress p into an eased value. The curves run from 0 at p = 0 to 1 at p = 1,
 * within float rounding; p is not clamped, and the Back curves leave that range on the way.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // Penner's overshoot

float OutBounce(float p) {
  // n is d squared, so the first arc reaches 1 at p = 1 / d. Later arcs start and end at 1,
  // dipping to 0.75, 0.9375 and 0.984375.
  const float n = 7.5625f, d = 2.75f;
  if (p < 1 / d) return n * p * p;
  if (p < 2 / d) return p -= 1.5f / d, n * p * p + 0.75f;
  if (p < 2.5f / d) return p -= 2.25f / d, n * p * p + 0.9375f;
  return p -= 2.625f / d, n * p * p + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float p) {
  switch (ease) {
    case Ease::Linear: return p;
    case Ease::InQuad: return p * p;
    case Ease::OutQuad: return -p * (p - 2);
    // Both halves give 0.5 at p = 0.5, so there is no jump.
    case Ease::InOutQuad: return p < 0.5f ? 2 * p * p : -1 + (4 - 2 * p) * p;
    case Ease::InCubic: return p * p * p;
    case Ease::OutCubic: {
      float q = p - 1;
      return q * q * q + 1;
    }
    case Ease::InOutCubic: return p < 0.5f ? 4 * p * p * p : (p - 1) * (2 * p - 2) * (2 * p - 2) + 1;
    case Ease::InSine: return 1 - std::cos(p * kPi / 2);
    case Ease::OutSine: return std::sin(p * kPi / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * p) - 1);
    // Negative at first: p = 0.5 gives about -0.088.
    case Ease::InBack: return p * p * ((kBack + 1) * p - kBack);
    case Ease::OutBack: {
      float q = p - 1;
      return q * q * ((kBack + 1) * q + kBack) + 1;
    }
    case Ease::InOutBack: {
      const float s = kBack * 1.525f;
      float q = p * 2;
      if (q < 1) return 0.5f * (q * q * ((s + 1) * q - s));
      q -= 2;
      return 0.5f * (q * q * ((s + 1) * q + s) + 2);
    }
    case Ease::OutBounce: return OutBounce(p);
  }
  return p;
}

}  // namespace platform
