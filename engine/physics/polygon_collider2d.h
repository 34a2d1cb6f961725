#pragma once

#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

/// Outlines given as paths of points in the object's local space (offset added). Each path
/// becomes one convex piece: the convex hull of its points, reduced to at most eight
/// vertices by dropping the vertices that cost the least area while keeping the path's
/// bounding box. Concave outlines are therefore filled in; for a trigger that grabs things
/// that is the wanted behaviour. A path of fewer than three distinct points has no area and
/// makes no contacts. A new collider has no paths.
class PolygonCollider2D : public Collider2D {
 public:
  int pathCount() const { return static_cast<int>(paths_.size()); }
  /// Adds empty paths or drops the last ones. Negative counts count as 0.
  void set_pathCount(int count);
  /// Replaces path `index`, adding empty paths up to it when needed. A negative index logs
  /// an error and changes nothing.
  void SetPath(int index, std::vector<Vec2> points);
  /// The points of path `index` as given; empty for an index out of range.
  std::vector<Vec2> GetPath(int index) const;

  std::vector<ColliderShape> LocalShapes() const override;

 private:
  std::vector<std::vector<Vec2>> paths_;   // as given
  std::vector<std::vector<Vec2>> pieces_;  // convex, at most eight vertices, offset not added
};

}  // namespace engine
