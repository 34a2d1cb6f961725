#pragma once

#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

/// A rectangle of `size` centred on the offset, in the object's local space.
class BoxCollider2D : public Collider2D {
 public:
  /// Local size; 1 x 1 by default. Negative components count by their magnitude.
  Vec2 size() const { return size_; }
  void set_size(Vec2 size);

  std::vector<ColliderShape> LocalShapes() const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
