#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/collider_shape.h"

namespace engine {

class Rigidbody2D;

/// Base of the 2D colliders: a shape on its object that follows the object's world
/// position, rotation and scale (mirrored and non-uniform scales included) and takes part
/// in trigger contacts and overlap queries while it is enabled, its object is active and it
/// is not being destroyed. Its layer is the object's layer.
///
/// Two colliders make trigger contacts when at least one of them is a trigger, they sit on
/// different objects and they do not belong to the same Rigidbody2D. Whether either has a
/// body does not matter: an object without a Rigidbody2D is a body that the transform moves.
/// Two non-trigger colliders never interact (there is no collision response).
class Collider2D : public Behaviour {
 public:
  /// Registers with the physics system of the current world, when it has one.
  Collider2D();

  bool isTrigger() const { return is_trigger_; }
  void set_isTrigger(bool trigger);

  /// Shift of the shape in the object's local space (scaled with it).
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 offset);

  /// The Rigidbody2D on this object, else on the nearest ancestor; nullptr when none. Kept
  /// until a parent or a component changes anywhere.
  Rigidbody2D* attachedRigidbody() const;

  /// World-space bounding box of the shape as the transform places it now. A collider
  /// without a shape gives a zero-size box at the object's position. Kept until the shape or
  /// the placement of the object or of one of its ancestors changes.
  Bounds bounds() const;

  /// The convex pieces in the object's local space (offset applied, not yet transformed).
  virtual std::vector<ColliderShape> LocalShapes() const = 0;
  /// The pieces in world space, as the transform places them now.
  std::vector<ColliderShape> WorldShapes() const;
  /// Whether some piece shares a point with the circle; touching counts.
  bool OverlapsCircle(Vec2 center, float radius) const;

  /// Enabled, on an active object, not being destroyed.
  bool participates() const;
  /// Increases with every collider made in the process: the order of contacts and queries.
  std::uint64_t creation_order() const { return creation_order_; }
  /// Changes whenever the local shape or the trigger flag changes.
  std::uint64_t revision() const { return revision_; }

  /// "trigger" and "bounds" ([min x, min y, max x, max y], to 0.001).
  void DumpState(nlohmann::ordered_json& out) const override;

 protected:
  /// Subclasses call this after any change of their local shape.
  void ShapeChanged() {
    ++revision_;
    ++ChangeClocks::shapes;
  }

 private:
  Bounds ComputeBounds() const;
  // WorldShapes without the copy, kept until the shape or the placement changes.
  const std::vector<ColliderShape>& PlacedShapes() const;

  std::uint64_t creation_order_;
  mutable Rigidbody2D* body_cached_ = nullptr;
  mutable std::uint64_t body_checked_at_ = 0;  // ChangeClocks::hierarchy
  mutable Bounds bounds_cached_;
  mutable std::uint64_t bounds_checked_at_ = 0;  // ChangeClocks::transforms; 0: never
  mutable std::uint64_t bounds_revision_ = 0;
  mutable std::vector<ColliderShape> shapes_cached_;
  mutable std::uint64_t shapes_checked_at_ = 0;  // as bounds_checked_at_
  mutable std::uint64_t shapes_revision_ = 0;
  std::uint64_t revision_ = 0;
  bool is_trigger_ = false;
  Vec2 offset_;
};

}  // namespace engine
