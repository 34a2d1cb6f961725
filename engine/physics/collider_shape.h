#pragma once

#include <vector>

#include "engine/math.h"

namespace engine {

/// One convex piece of a collider: a circle, or a convex polygon of at most eight vertices
/// in counter-clockwise order. Fewer than three polygon points describe a degenerate piece
/// (a segment or a point, e.g. under a zero scale): it has bounds and can be touched by
/// queries, but makes no contacts.
struct ColliderShape {
  enum class Kind { kCircle, kPolygon };

  Kind kind = Kind::kPolygon;
  Vec2 center;               // circle only
  float radius = 0;          // circle only
  std::vector<Vec2> points;  // polygon only

  static ColliderShape Circle(Vec2 center, float radius);
  static ColliderShape Polygon(std::vector<Vec2> points);

  /// The piece mapped through `m`. Mirrored maps keep polygons counter-clockwise; circles
  /// stay round, scaled by the larger of the two axis scales.
  ColliderShape Transformed(const Affine2& m) const;
  Bounds bounds() const;
  /// Whether the piece and the circle share a point; touching counts.
  bool TouchesCircle(Vec2 circle_center, float circle_radius) const;
};

}  // namespace engine
