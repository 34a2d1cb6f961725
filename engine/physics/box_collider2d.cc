/*
 * Turns a box's size and offset into one four-cornered polygon, and reports size changes through
 * ShapeChanged.
 */
#include "engine/physics/box_collider2d.h"

#include <cmath>

namespace engine {

void BoxCollider2D::set_size(Vec2 size) {
  if (size_ == size) return;
  size_ = size;
  ShapeChanged();
}

std::vector<ColliderShape> BoxCollider2D::LocalShapes() const {
  // A size of (-2, 4) gives h = (1, 2), so the corners stay counter-clockwise.
  const Vec2 h{std::abs(size_.x) * 0.5f, std::abs(size_.y) * 0.5f};
  const Vec2 o = offset();
  return {ColliderShape::Polygon({{o.x - h.x, o.y - h.y},
                                  {o.x + h.x, o.y - h.y},
                                  {o.x + h.x, o.y + h.y},
                                  {o.x - h.x, o.y + h.y}})};
}

}  // namespace engine
