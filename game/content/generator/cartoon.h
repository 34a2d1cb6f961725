#ifndef GAME_CONTENT_GENERATOR_CARTOON_H_
#define GAME_CONTENT_GENERATOR_CARTOON_H_

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/content/generator/canvas.h"
#include "game/content/generator/palette.h"

// The house style, shared by every family: dark rims, a soft lit-from-top-left gradient,
// a cel-shaded crescent on the shadow side and a glossy highlight.
namespace content::cartoon {

// Maps design coordinates onto a canvas: x runs 0..100 across the width (y uses the same
// scale), so each drawing is written once and can be painted at any size.
struct Frame {
  Vec2 origin;
  float scale = 1;

  static Frame Fit(const Canvas& c) { return {{0, 0}, static_cast<float>(c.width()) / 100.0f}; }
  Vec2 P(float x, float y) const { return {origin.x + x * scale, origin.y + y * scale}; }
  float L(float v) const { return v * scale; }
};

// Paints the rim: the shape grown by `width`, under the body painted next.
void Rim(Canvas& c, const Shape& s, float width, Color ink = palette::kInk);
// Body with a radial gradient from the lit top-left to the shadow side.
void Body(Canvas& c, const Shape& s, const palette::Tone& tone);
// The crescent of shadow along the bottom-right edge.
void CelShadow(Canvas& c, const Shape& s, Color dark, float depth, float opacity = 0.8f);
// A soft white gloss, clipped to the shape.
void Gloss(Canvas& c, const Shape& clip, Vec2 centre, float rx, float ry, float opacity = 0.75f);
// Rim, body, crescent and gloss in one call: a finished round cartoon object.
void Blob(Canvas& c, const Shape& s, const palette::Tone& tone, float rim, bool gloss = true);
// A soft blurred shadow (drop shadows of UI, contact shadows in scenes).
void SoftShadow(Canvas& c, const Shape& s, float softness, float opacity);

// A lumpy rounded outline around a centre, for nuggets, rocks and clouds.
std::vector<Vec2> LumpyOutline(Vec2 centre, float rx, float ry, int points, float lumpiness,
                               uint64_t seed);
// A four-point twinkle star.
Shape Twinkle(Vec2 centre, float radius, float thickness);

}  // namespace content::cartoon

#endif  // GAME_CONTENT_GENERATOR_CARTOON_H_
