/*
 * Supplies a circle's single local piece; a negative radius is stored as given and clamped by
 * ColliderShape::Circle.
 */
#include "engine/physics/circle_collider2d.h"

namespace engine {

void CircleCollider2D::set_radius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  ShapeChanged();
}

std::vector<ColliderShape> CircleCollider2D::LocalShapes() const {
  return {ColliderShape::Circle(offset(), radius_)};
}

}  // namespace engine
