/*
 * Forwards each static call to the physics system of the current world, looked up anew every time.
 * Without one, queries come back empty.
 */
#include "engine/physics/physics2d.h"

#include "engine/physics/physics_system.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, int layer_mask) {
  const PhysicsSystem* system = PhysicsSystem::Current();
  if (!system) return {};
  return system->OverlapCircleAll(point, radius, layer_mask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(const Bounds& box, int layer_mask) {
  const PhysicsSystem* system = PhysicsSystem::Current();
  return system ? system->OverlapBoxAll(box, layer_mask) : std::vector<Collider2D*>{};
}

void Physics2D::OverlapBoxAll(const Bounds& box, int layer_mask, std::vector<Collider2D*>& found) {
  // Cleared before the lookup, so that no results of an earlier query remain when there is no
  // system.
  found.clear();
  if (const PhysicsSystem* system = PhysicsSystem::Current()) {
    system->OverlapBoxAll(box, layer_mask, found);
  }
}

void Physics2D::IgnoreLayerCollision(int layer_a, int layer_b, bool ignore) {
  // Without a system the setting is dropped, not kept for one made later.
  if (PhysicsSystem* system = PhysicsSystem::Current()) {
    system->IgnoreLayerCollision(layer_a, layer_b, ignore);
  }
}

}  // namespace engine
