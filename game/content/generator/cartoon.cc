/*
 * Builds the shared cartoon look from plain canvas fills and shape operations. Blob runs the steps
 * from back to front, Rim, Body, CelShadow and then Gloss, and the order matters because each fill
 * covers what lies under it. LumpyOutline and Twinkle only make outlines and paint nothing.
 */
#include "game/content/generator/cartoon.h"

#include <cmath>

#include "game/content/generator/noise.h"

namespace content::cartoon {

void Rim(Canvas& c, const Shape& s, float width, Color ink) { c.Fill(Grow(s, width), ink); }

void Body(Canvas& c, const Shape& s, const palette::Tone& tone) {
  const Rect& b = s.bounds();
  const Vec2 light{b.x0 + b.Width() * 0.35f, b.y0 + b.Height() * 0.3f};
  const float radius = std::max(b.Width(), b.Height()) * 0.9f;
  c.Fill(s, RadialGradient(light, radius, {{0, tone.light}, {0.45f, tone.base}, {1, tone.dark}}));
}

void CelShadow(Canvas& c, const Shape& s, Color dark, float depth, float opacity) {
  // Cutting away a copy moved up and left leaves a crescent at the bottom right. A depth of 10
  // moves the copy by (-6, -10).
  c.Fill(Subtract(s, Translate(s, {-depth * 0.6f, -depth})), dark, opacity);
}

void Gloss(Canvas& c, const Shape& clip, Vec2 centre, float rx, float ry, float opacity) {
  c.Fill(Intersect(Ellipse(centre, rx, ry), clip), palette::kWhite, opacity);
}

void Blob(Canvas& c, const Shape& s, const palette::Tone& tone, float rim, bool gloss) {
  Rim(c, s, rim);
  Body(c, s, tone);
  const Rect& b = s.bounds();
  const float size = std::min(b.Width(), b.Height());
  CelShadow(c, s, tone.dark, size * 0.14f, 0.7f);
  if (gloss) {
    // The clip is shrunk by half the rim so the highlight keeps clear of the edge.
    Gloss(c, Grow(s, -rim * 0.5f), {b.x0 + b.Width() * 0.33f, b.y0 + b.Height() * 0.25f},
          b.Width() * 0.16f, b.Height() * 0.09f, 0.7f);
  }
}

void SoftShadow(Canvas& c, const Shape& s, float softness, float opacity) {
  c.FillSoft(s, Solid(Hex(0x2a1408)), softness, opacity);
}

std::vector<Vec2> LumpyOutline(Vec2 centre, float rx, float ry, int points, float lumpiness,
                               uint64_t seed) {
  Rng rng(seed);
  std::vector<float> radii(static_cast<size_t>(points));
  for (float& r : radii) r = 1 + lumpiness * (rng.Uniform() * 2 - 1);
  std::vector<Vec2> out;
  constexpr int kSub = 6;  // smooth between the random radii so the lumps are round
  for (int i = 0; i < points; ++i) {
    const float r0 = radii[static_cast<size_t>(i)];
    // The modulo leads the last radius back to the first, which closes the outline without a step.
    const float r1 = radii[static_cast<size_t>((i + 1) % points)];
    for (int k = 0; k < kSub; ++k) {
      const float t = static_cast<float>(k) / kSub;
      // Cosine easing flattens out at each random radius, so neighbouring lumps join without a
      // kink. Since t stops at 5/6, no vertex is doubled: 9 points give 54 vertices.
      const float s = (1 - std::cos(t * kPi)) / 2;
      const float r = r0 + (r1 - r0) * s;
      const float a = 2 * kPi * (static_cast<float>(i) + t) / static_cast<float>(points);
      out.push_back({centre.x + rx * r * std::cos(a), centre.y + ry * r * std::sin(a)});
    }
  }
  return out;
}

Shape Twinkle(Vec2 c, float r, float t) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 8; ++i) {
    // Starts straight up, as y grows downwards; even steps get the long radius and odd ones the
    // short.
    const float a = static_cast<float>(i) * kPi / 4 - kPi / 2;
    pts.push_back(Polar(c, i % 2 == 0 ? r : t, a));
  }
  return Polygon(pts);
}

}  // namespace content::cartoon
