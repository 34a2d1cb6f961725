#include "engine/physics/physics2d.h"

#include "engine/physics/physics_system.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, int layer_mask) {
  const PhysicsSystem* system = PhysicsSystem::Current();
  if (!system) return {};
  return system->OverlapCircleAll(point, radius, layer_mask);
}

}  // namespace engine
