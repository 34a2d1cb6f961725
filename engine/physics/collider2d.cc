/*
 * Keeps a collider's world-space pieces, bounding box and attached body, and recomputes each
 * lazily when asked. Setters change the local shape and bump the revision through ShapeChanged;
 * moves show up through the transform's change stamps. PlacedShapes compares both with what it
 * last saw, maps LocalShapes to the world when either differs, and feeds the bounds and the circle
 * query. The caches are mutable, so these const calls may write to the object.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

std::uint64_t NextCreationOrder() {
  static std::uint64_t next = 0;
  return ++next;
}

// Adding zero turns -0 into 0 so that dumps do not flicker between the two.
float Round3(float value) { return std::round(value * 1000.0f) / 1000.0f + 0.0f; }

}  // namespace

// Runs before the subclass part exists and before the component has an owner, so registration must
// not ask for shapes, the transform or the game object.
Collider2D::Collider2D() : creation_order_(NextCreationOrder()) {
  if (PhysicsSystem* system = PhysicsSystem::Current()) system->Register(*this);
}

void Collider2D::set_isTrigger(bool trigger) {
  if (is_trigger_ == trigger) return;
  is_trigger_ = trigger;
  ShapeChanged();
}

void Collider2D::set_offset(Vec2 offset) {
  if (offset_ == offset) return;
  offset_ = offset;
  ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Every physics step asks for every collider; the answer changes only with the hierarchy.
  if (body_checked_at_ != ChangeClocks::hierarchy) {
    body_cached_ = nullptr;
    // Starts at the collider's own object, so a body there wins over one on an ancestor;
    // GetComponent skips bodies that are being destroyed.
    for (GameObject* object = &gameObject(); object && !body_cached_; object = object->parent()) {
      body_cached_ = object->GetComponent<Rigidbody2D>();
    }
    body_checked_at_ = ChangeClocks::hierarchy;
  }
  return body_cached_;
}

std::vector<ColliderShape> Collider2D::WorldShapes() const { return PlacedShapes(); }

const std::vector<ColliderShape>& Collider2D::PlacedShapes() const {
  // A spawner tests many spots against the same resting goods: the world pieces are kept
  // under the same rule as the bounds.
  if (shapes_checked_at_ == 0 || shapes_revision_ != revision_ ||
      transform().ChangedSince(shapes_checked_at_)) {
    const Affine2 to_world = transform().LocalToWorld();
    shapes_cached_ = LocalShapes();
    for (ColliderShape& shape : shapes_cached_) shape = shape.Transformed(to_world);
    // The stamp is the global clock, not this transform's own: any later Touch gets a larger
    // value, so one comparison covers the object and its ancestors. Transforms touch the clock on
    // construction, which leaves 0 free to mean "never computed".
    shapes_checked_at_ = ChangeClocks::transforms;
    shapes_revision_ = revision_;
  }
  return shapes_cached_;
}

Bounds Collider2D::bounds() const {
  if (bounds_checked_at_ == 0 || bounds_revision_ != revision_ ||
      transform().ChangedSince(bounds_checked_at_)) {
    bounds_cached_ = ComputeBounds();
    bounds_checked_at_ = ChangeClocks::transforms;
    bounds_revision_ = revision_;
  }
  return bounds_cached_;
}

Bounds Collider2D::ComputeBounds() const {
  const std::vector<ColliderShape>& shapes = PlacedShapes();
  // A box needs a first piece to start from, so an empty list is answered before front() is read.
  if (shapes.empty()) return {transform().Position().xy(), {}};
  Vec2 min = shapes.front().bounds().min(), max = shapes.front().bounds().max();
  for (const ColliderShape& shape : shapes) {
    const Bounds b = shape.bounds();
    min = {std::min(min.x, b.min().x), std::min(min.y, b.min().y)};
    max = {std::max(max.x, b.max().x), std::max(max.y, b.max().y)};
  }
  return Bounds::FromMinMax(min, max);
}

bool Collider2D::OverlapsCircle(Vec2 center, float radius) const {
  for (const ColliderShape& shape : PlacedShapes()) {
    if (shape.TouchesCircle(center, radius)) return true;
  }
  return false;
}

bool Collider2D::participates() const {
  return enabled() && !destroying() && !gameObject().destroying() &&
         gameObject().activeInHierarchy();
}

void Collider2D::DumpState(nlohmann::ordered_json& out) const {
  const Bounds b = bounds();
  out["trigger"] = is_trigger_;
  // Rounding happens only in the dump: 1.23456 is written as 1.235, while queries keep the full
  // value.
  out["bounds"] = {Round3(b.min().x), Round3(b.min().y), Round3(b.max().x), Round3(b.max().y)};
}

}  // namespace engine
