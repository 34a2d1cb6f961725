#pragma once

#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/system.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// The world's 2D physics: finds the trigger contacts of the colliders and tells their
/// behaviours, with Box2D's shapes and its overlap test (no Box2D world: there is no collision
/// response, gravity or solver to run). Add it with world.AddSystem<PhysicsSystem>() before the
/// scenes are built; colliders and bodies made while it exists register themselves, and those
/// already present when it is added are picked up at once.
///
/// Each physics step, in this order:
///   1. bodies with a velocity move: their objects' world positions advance by
///      velocity x step (dynamic bodies first gain gravity x gravity scale x step);
///   2. every collider's pieces are placed where its transform now is (built, rebuilt after a
///      change of shape, scale or trigger flag, or dropped when the collider stops taking
///      part); a collider whose placement did not change is left as it is;
///   3. every pair with a collider that moved or changed in this step is tested again (boxes
///      first, then Box2D's exact test of the pieces); the other pairs touch as they did;
///   4. each pair whose touching changed is delivered, pairs in creation order of their
///      colliders (earlier collider first): OnTriggerEnter2D or OnTriggerExit2D on every
///      active and enabled behaviour of the earlier collider's object, then of the other's,
///      each given the other's collider.
/// Moving by velocity before the test means the contacts delivered after a step describe the
/// positions the behaviours then see.
///
/// An enter is skipped (for the remaining receivers) once either collider stops taking
/// part, e.g. an earlier receiver deactivated its object or destroyed it at once
/// (DestroyImmediate). World::Destroy takes effect at the end of the frame: until then the
/// object lives and hears its contacts, and it leaves without exits. An exit goes
/// to the receivers that are still active as long as neither object is being destroyed:
/// disabling a collider or deactivating its object ends its contacts with an exit to the
/// other side. A change of shape or scale that keeps two colliders touching reports nothing.
///
/// Polygon pieces carry Box2D's skin of 0.01 units, so polygon contacts may begin when the
/// outlines are up to 0.02 units apart. Overlap queries do not use the pieces: they test the
/// exact shapes where the transforms place them at the time of the call.
class PhysicsSystem : public System {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  /// The physics system of the current world, or nullptr.
  static PhysicsSystem* Current();

  void FixedStep(float step) override;

  /// Called by the constructors of colliders and bodies; registering twice does nothing.
  void Register(Collider2D& collider);
  void Register(Rigidbody2D& body);

  /// Colliders taking part that share a point with the circle (touching counts) and whose
  /// object's layer passes `layer_mask`, in creation order. Sees every collider as its
  /// transform places it at the time of the call, physics step or not.
  std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius, int layer_mask) const;
  /// Colliders taking part whose bounding box (bounds()) shares a point with `box` and whose
  /// object's layer passes `layer_mask`, in creation order; seen as OverlapCircleAll sees them.
  std::vector<Collider2D*> OverlapBoxAll(const Bounds& box, int layer_mask) const;
  /// The same into `found` (cleared first), for a caller asking many times in a row.
  void OverlapBoxAll(const Bounds& box, int layer_mask, std::vector<Collider2D*>& found) const;

  /// The layer matrix: colliders on layers `a` and `b` (0..31; others are ignored) make no
  /// contacts with each other while `ignore` is set; every pair of layers interacts by
  /// default. Changing it ends (with exits) or begins contacts at the next step. Queries do
  /// not look at it.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  /// Acceleration of dynamic bodies with a non-zero gravity scale; (0, 0) by default.
  Vec2 gravity() const { return gravity_; }
  void set_gravity(Vec2 gravity) { gravity_ = gravity; }

  /// Colliders taking part in contacts after the last step.
  int body_count() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
  Vec2 gravity_;
};

}  // namespace engine
