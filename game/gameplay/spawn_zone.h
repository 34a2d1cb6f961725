#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

/// A rectangle of the field where the spawner places goods. The rectangle is the zone
/// object's RectTransform (outside a canvas: sizeDelta around the pivot, in world units),
/// placed at the object's world position without scaling or rotation.
class SpawnZone : public engine::Behaviour {
 public:
  static constexpr int kMaxAttempts = 50;

  void Awake() override;

  /// A free world position for an object whose enclosing circle has `radius`, or exactly
  /// (0, 0, 0) when 50 draws found none: the zero vector means "no spot", never a place.
  engine::Vec3 SpawnPoint(float radius);
  /// Despite its name, true means the spot is free: the square of half-size `radius` around
  /// `spawnPos` touches the bounding box of no collider whose shape comes within Radius() of
  /// `spawnPos` (layers of the zone's mask only).
  bool IsSpawnOverlap(engine::Vec3 spawnPos, float radius) const;

  float XMax() const { return x_max_; }
  float XMin() const { return x_min_; }
  float YMax() const { return y_max_; }
  float YMin() const { return y_min_; }
  /// Half the rectangle's diagonal: the radius of the overlap query.
  float Radius() const { return radius_; }
  int layer_mask() const { return layer_mask_; }

 private:
  /// Reads the rectangle once; later changes of the rectangle are not followed.
  void Measure();

  engine::Handle<engine::RectTransform> rect_transform_;
  int layer_mask_ = 0;
  // IsSpawnOverlap's query answer, kept for its capacity: a fill asks thousands of times.
  mutable std::vector<engine::Collider2D*> near_colliders_;
  float x_max_ = 0;
  float x_min_ = 0;
  float y_max_ = 0;
  float y_min_ = 0;
  float radius_ = 0;
};

}  // namespace game
