#pragma once

#include <cstddef>
#include <vector>

#include "engine/math.h"

namespace engine {

/// Box2D takes convex pieces of at most this many vertices.
inline constexpr std::size_t kMaxPolygonVertices = 8;

/// Convex hull of `points`, counter-clockwise, without duplicate or collinear vertices.
/// Fewer than three distinct points give those points (a segment, a point or nothing).
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

/// Shrinks a counter-clockwise convex polygon to at most `max_vertices` vertices by
/// repeatedly dropping the vertex whose removal loses the least area. The leftmost,
/// rightmost, lowest and highest vertices are never dropped, so the bounding box is kept
/// exactly; the result lies inside the input. `max_vertices` below 4 is treated as 4.
std::vector<Vec2> ReduceConvexPolygon(std::vector<Vec2> polygon, std::size_t max_vertices);

/// Signed area (positive when counter-clockwise).
float SignedArea(const std::vector<Vec2>& polygon);

}  // namespace engine
