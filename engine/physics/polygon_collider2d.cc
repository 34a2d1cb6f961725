/*
 * Keeps two parallel lists, the paths as given and one convex piece per path, which must stay the
 * same size. Edits update both and then call ShapeChanged; LocalShapes reads only the pieces.
 */
#include "engine/physics/polygon_collider2d.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/physics/convex_hull.h"

namespace engine {

void PolygonCollider2D::set_pathCount(int count) {
  const auto size = static_cast<std::size_t>(std::max(count, 0));
  paths_.resize(size);
  pieces_.resize(size);
  ShapeChanged();
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
  if (index < 0) {
    Log::Error("PolygonCollider2D.SetPath: path index " + std::to_string(index) + " is negative.");
    return;
  }
  const auto at = static_cast<std::size_t>(index);
  if (at >= paths_.size()) {
    // With two paths, index 4 grows both lists to five, leaving 2 and 3 empty.
    paths_.resize(at + 1);
    pieces_.resize(at + 1);
  }
  // Computed first, because the next line moves the points away.
  pieces_[at] = ReduceConvexPolygon(ConvexHull(points), kMaxPolygonVertices);
  paths_[at] = std::move(points);
  ShapeChanged();
}

std::vector<Vec2> PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= pathCount()) return {};
  return paths_[static_cast<std::size_t>(index)];
}

std::vector<ColliderShape> PolygonCollider2D::LocalShapes() const {
  std::vector<ColliderShape> shapes;
  const Vec2 o = offset();
  for (const std::vector<Vec2>& piece : pieces_) {
    if (piece.empty()) continue;
    std::vector<Vec2> moved;
    moved.reserve(piece.size());
    // The offset is added on each call, so the stored pieces don't depend on it.
    for (const Vec2 p : piece) moved.push_back(p + o);
    shapes.push_back(ColliderShape::Polygon(std::move(moved)));
  }
  return shapes;
}

}  // namespace engine
