/*
 * Builds, maps, bounds and tests single convex pieces. Each operation branches on the kind and
 * reads only the fields of that kind. Transformed keeps polygons counter-clockwise because the
 * inside test in TouchesCircle counts only points to the left of every edge as inside. When that
 * test fails, the distance to the outline decides.
 */
#include "engine/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Slack for "touching": positions computed through transforms carry rounding errors of a
// few ulps, and an exactly touching circle must still count.
float Slack(float scale) { return 1e-5f * std::max(1.0f, scale); }

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length2 = ab.x * ab.x + ab.y * ab.y;
  float t = 0;
  // Clamping keeps the nearest point on the segment: for p = (3, 1), a = (0, 0), b = (2, 0), t is
  // 6 / 4 = 1.5, cut to 1, so the distance is taken to b. When a equals b, t stays 0, which avoids
  // a division by zero.
  if (length2 > 0) t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.0f, 1.0f);
  return (p - (a + ab * t)).Length();
}

}  // namespace

ColliderShape ColliderShape::Circle(Vec2 center, float radius) {
  ColliderShape shape;
  shape.kind = Kind::kCircle;
  shape.center = center;
  shape.radius = std::max(radius, 0.0f);
  return shape;
}

ColliderShape ColliderShape::Polygon(std::vector<Vec2> points) {
  ColliderShape shape;
  shape.kind = Kind::kPolygon;
  shape.points = std::move(points);
  return shape;
}

ColliderShape ColliderShape::Transformed(const Affine2& m) const {
  if (kind == Kind::kCircle) {
    // Scales of 2 and 3 turn a radius of 0.5 into 1.5.
    const float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    return Circle(m.Apply(center), radius * scale);
  }
  ColliderShape mapped = Polygon({});
  mapped.points.reserve(points.size());
  for (const Vec2 p : points) mapped.points.push_back(m.Apply(p));
  // A mirrored map flips the winding, so the order is reversed to restore it.
  if (m.Determinant() < 0) std::reverse(mapped.points.begin(), mapped.points.end());
  return mapped;
}

Bounds ColliderShape::bounds() const {
  if (kind == Kind::kCircle) return {center, {radius, radius}};
  if (points.empty()) return {};
  Vec2 min = points.front(), max = points.front();
  for (const Vec2 p : points) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return Bounds::FromMinMax(min, max);
}

bool ColliderShape::TouchesCircle(Vec2 c, float r) const {
  if (kind == Kind::kCircle) {
    const float reach = radius + r;
    // The slack grows with the coordinates, as float rounding errors do.
    return (c - center).Length() <= reach + Slack(reach + std::abs(c.x) + std::abs(c.y));
  }
  if (points.empty()) return false;
  const float slack = Slack(r + std::abs(c.x) + std::abs(c.y));
  if (points.size() >= 3) {
    bool inside = true;
    for (std::size_t i = 0; i < points.size() && inside; ++i) {
      const Vec2 a = points[i], b = points[(i + 1) % points.size()];
      inside = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) >= 0;
    }
    if (inside) return true;
  }
  // A closed outline from three points on; a segment or a point otherwise.
  const std::size_t n = points.size();
  // Two points have one edge, not two; a single point has none, and its distance is already in
  // nearest.
  const std::size_t edges = n >= 3 ? n : n - 1;
  float nearest = (c - points.front()).Length();
  for (std::size_t i = 0; i < edges; ++i) {
    nearest = std::min(nearest, DistanceToSegment(c, points[i], points[(i + 1) % n]));
  }
  return nearest <= r + slack;
}

}  // namespace engine
