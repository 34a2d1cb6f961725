/*
 * Holds the motion state that the physics system reads and updates each step, and keeps velocity
 * zero while the type is static.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/physics/physics_system.h"

namespace engine {

Rigidbody2D::Rigidbody2D() {
  if (PhysicsSystem* system = PhysicsSystem::Current()) system->Register(*this);
}

void Rigidbody2D::set_bodyType(RigidbodyType2D type) {
  body_type_ = type;
  // SetVelocity ignores static bodies, so a later switch to dynamic starts from rest.
  if (type == RigidbodyType2D::kStatic) velocity_ = {};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (body_type_ == RigidbodyType2D::kStatic) return;
  velocity_ = velocity;
}

Vec2 Rigidbody2D::position() const { return transform().Position().xy(); }

void Rigidbody2D::DumpState(nlohmann::ordered_json& out) const {
  static constexpr const char* kNames[] = {"dynamic", "kinematic", "static"};
  // Indexed by enum value, so the names must keep RigidbodyType2D's order.
  out["bodyType"] = kNames[static_cast<int>(body_type_)];
  out["velocity"] = {velocity_.x, velocity_.y};
}

}  // namespace engine
