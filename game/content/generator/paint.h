#ifndef GAME_CONTENT_GENERATOR_PAINT_H_
#define GAME_CONTENT_GENERATOR_PAINT_H_

#include <functional>
#include <vector>

#include "game/content/generator/color.h"
#include "game/content/generator/geometry.h"

namespace content {

// The colour of a fill at a pixel position.
using Paint = std::function<Color(Vec2)>;

struct ColorStop {
  float t;
  Color color;
};

Paint Solid(Color c);
Paint LinearGradient(Vec2 from, Vec2 to, std::vector<ColorStop> stops);
Paint RadialGradient(Vec2 centre, float radius, std::vector<ColorStop> stops);
// Shorthands for two-stop gradients.
Paint Vertical(float y0, Color top, float y1, Color bottom);
Paint Radial(Vec2 centre, float radius, Color inner, Color outer);

Color SampleStops(const std::vector<ColorStop>& stops, float t);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_PAINT_H_
