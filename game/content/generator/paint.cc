/*
 * Builds fills as closures from pixel position to colour. The gradients turn the position into a
 * parameter t and pass it to SampleStops, which mixes the two stops around it. Each closure owns
 * its stops, so it can outlive the call that made it.
 */
#include "game/content/generator/paint.h"

namespace content {

// Needs at least one stop, in ascending t. Outside the range the nearest end colour holds; with
// stops at 0.2 and 0.6, t = 0.3 mixes a quarter of the way.
Color SampleStops(const std::vector<ColorStop>& stops, float t) {
  if (t <= stops.front().t) return stops.front().color;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].t) {
      const float span = stops[i].t - stops[i - 1].t;
      return Mix(stops[i - 1].color, stops[i].color, span > 0 ? (t - stops[i - 1].t) / span : 1);
    }
  }
  return stops.back().color;
}

Paint Solid(Color c) {
  return [c](Vec2) { return c; };
}

Paint LinearGradient(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
  const Vec2 axis = to - from;
  // Dividing by the squared length makes t 0 at from and 1 at to, so the two must differ. From (0,
  // 10) to (0, 30), the point (5, 15) gives 100 / 400 = 0.25.
  const float len2 = Dot(axis, axis);
  return [from, axis, len2, stops = std::move(stops)](Vec2 p) {
    return SampleStops(stops, Dot(p - from, axis) / len2);
  };
}

Paint RadialGradient(Vec2 centre, float radius, std::vector<ColorStop> stops) {
  return [centre, radius, stops = std::move(stops)](Vec2 p) {
    return SampleStops(stops, Length(p - centre) / radius);
  };
}

Paint Vertical(float y0, Color top, float y1, Color bottom) {
  return LinearGradient({0, y0}, {0, y1}, {{0, top}, {1, bottom}});
}

Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
  return RadialGradient(centre, radius, {{0, inner}, {1, outer}});
}

}  // namespace content
