/*
 * Prepares convex outlines for polygon colliders: builds a hull from loose points, trims it to a
 * vertex limit and measures signed area. The hull comes out counter-clockwise, the order
 * ReduceConvexPolygon expects. Both the hull and the trimming rest on Cross, which is positive for
 * a left turn and twice the triangle's area in size.
 */
#include "engine/physics/convex_hull.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  // Sorting by x, then y, puts equal points side by side for unique and gives the chain its
  // left-to-right order.
  std::sort(points.begin(), points.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  // Andrew's monotone chain; dropping non-left turns also drops collinear points.
  std::vector<Vec2> hull(points.size() * 2);
  std::size_t k = 0;
  for (const Vec2 p : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The way back may not pop the lower chain's last point, which also begins the upper chain;
  // hence the loop below starts at the point before it.
  const std::size_t lower = k + 1;
  for (std::size_t i = points.size() - 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The upper pass ends by adding the first point again. For a unit square k is 5, and 4 corners
  // remain.
  hull.resize(k - 1);
  if (hull.size() < 3) {
    // Every point on one line: keep the two ends.
    return {points.front(), points.back()};
  }
  return hull;
}

std::vector<Vec2> ReduceConvexPolygon(std::vector<Vec2> polygon, std::size_t max_vertices) {
  // The four extremes can be four different vertices, so a lower limit could leave nothing to
  // drop.
  max_vertices = std::max<std::size_t>(max_vertices, 4);
  while (polygon.size() > max_vertices) {
    const std::size_t n = polygon.size();
    // Indices of the extreme vertices; the first one found wins a tie.
    std::array<std::size_t, 4> extreme{0, 0, 0, 0};
    for (std::size_t i = 1; i < n; ++i) {
      if (polygon[i].x < polygon[extreme[0]].x) extreme[0] = i;
      if (polygon[i].x > polygon[extreme[1]].x) extreme[1] = i;
      if (polygon[i].y < polygon[extreme[2]].y) extreme[2] = i;
      if (polygon[i].y > polygon[extreme[3]].y) extreme[3] = i;
    }
    std::size_t best = n;
    float best_loss = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < n; ++i) {
      if (std::find(extreme.begin(), extreme.end(), i) != extreme.end()) continue;
      // Twice the area of the triangle cut off with this vertex; the factor does not affect which
      // is smallest.
      const float loss =
          std::abs(Cross(polygon[(i + n - 1) % n], polygon[i], polygon[(i + 1) % n]));
      if (loss < best_loss) {
        best_loss = loss;
        best = i;
      }
    }
    // More than four vertices always leave one that is not extreme.
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return polygon;
}

// Sums the cross products of neighbouring vertices, wrapping at the end: the unit square gives 2,
// halved to 1. Fewer than three points give 0.
float SignedArea(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

}  // namespace engine
