#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider2D;

/// Queries on the current world's physics system (none: every query finds nothing).
class Physics2D {
 public:
  /// Colliders taking part that share a point with the circle around `point` (touching
  /// counts) and whose object's layer L has bit (1 << L) set in `layer_mask`, in creation
  /// order. Sees every collider where its transform is at the time of the call, including
  /// colliders made earlier in the same frame, before any physics step.
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius,
                                                   int layer_mask = LayerMask::kEverything);
  /// Colliders taking part whose bounding box shares a point with `box`, seen the same way.
  static std::vector<Collider2D*> OverlapBoxAll(const Bounds& box,
                                                int layer_mask = LayerMask::kEverything);
  /// The same into `found` (cleared first), for a caller asking many times in a row.
  static void OverlapBoxAll(const Bounds& box, int layer_mask, std::vector<Collider2D*>& found);
  /// Sets the layer matrix of the current world's physics (PhysicsSystem::IgnoreLayerCollision).
  static void IgnoreLayerCollision(int layer_a, int layer_b, bool ignore = true);
};

}  // namespace engine
