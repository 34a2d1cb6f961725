/*
 * Blends and grades colours channel by channel; Shade and Greyscale are both a Mix towards a
 * target with the same alpha, so they leave transparency alone.
 */
#include "game/content/generator/color.h"

#include <algorithm>

namespace content {

Color Mix(Color a, Color b, float t) {
  // An out-of-range t gives one of the two ends.
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color Shade(Color c, float amount) {
  if (amount >= 0) return Mix(c, Color{1, 1, 1, c.a}, amount);
  return Mix(c, Color{0.16f, 0.08f, 0.05f, c.a}, -amount);
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

Color Greyscale(Color c, float keep_saturation) {
  const float l = Luma(c);
  return Mix(Color{l, l, l, c.a}, c, keep_saturation);
}

}  // namespace content
