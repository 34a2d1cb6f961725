#pragma once

#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

/// A circle of `radius` around the offset. Under a non-uniform scale it stays a circle,
/// scaled by the larger axis scale.
class CircleCollider2D : public Collider2D {
 public:
  /// Local radius; 0.5 by default. Negative values count as 0.
  float radius() const { return radius_; }
  void set_radius(float radius);

  std::vector<ColliderShape> LocalShapes() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
