#pragma once

#include <nlohmann/json.hpp>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

/// How a body moves. Dynamic bodies follow their velocity and gravity (gravity scale 0 by
/// default, so they rest until given a velocity); kinematic bodies follow their velocity
/// only; static bodies never move on their own.
enum class RigidbodyType2D { kDynamic, kKinematic, kStatic };

/// Makes its object a body that the physics system moves by velocity every physics step
/// (the object's world position changes, its rotation does not). Bodies get no collision
/// response: the game's colliders only report trigger contacts. Colliders on this object
/// and on its children without a body of their own belong to it (attachedRigidbody) and
/// make no contacts with each other.
class Rigidbody2D : public Component {
 public:
  /// Registers with the physics system of the current world, when it has one.
  Rigidbody2D();

  RigidbodyType2D bodyType() const { return body_type_; }
  /// Making a body static also stops it.
  void set_bodyType(RigidbodyType2D type);

  /// World units per second. Always zero for a static body.
  Vec2 velocity() const { return velocity_; }
  /// Takes effect at the next physics step; ignored (velocity stays zero) on a static body.
  void SetVelocity(Vec2 velocity);

  /// Multiplies the physics system's gravity for a dynamic body. 0 by default.
  float gravityScale() const { return gravity_scale_; }
  void set_gravityScale(float scale) { gravity_scale_ = scale; }

  /// World position of the object.
  Vec2 position() const;

  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  RigidbodyType2D body_type_ = RigidbodyType2D::kDynamic;
  Vec2 velocity_;
  float gravity_scale_ = 0;
};

}  // namespace engine
