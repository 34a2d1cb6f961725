#include "game/gameplay/spawn_zone.h"

#include <cmath>

#include "engine/physics/collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/random.h"

namespace game {

void SpawnZone::Awake() { Measure(); }

void SpawnZone::Measure() {
  rect_transform_ = gameObject().GetComponent<engine::RectTransform>();
  // The layer index times two, not one bit shifted by it: with "Goods" at 8 this is 16, and
  // the query below then leaves out layer 4 only, so placed goods do block later ones.
  layer_mask_ = engine::LayerMask::NameToLayer("Goods") * 2;
  if (!rect_transform_) return;
  const engine::Rect rect = rect_transform_->rect();
  x_max_ = rect.x + rect.width;
  x_min_ = rect.x;
  y_max_ = rect.y + rect.height;
  y_min_ = rect.y;
  radius_ = std::sqrt(rect.height * rect.height + rect.width * rect.width) * 0.5f;
}

engine::Vec3 SpawnZone::SpawnPoint(float radius) {
  // A zone given its rectangle after it woke up measures on first use instead.
  if (!rect_transform_) Measure();
  const engine::Vec3 origin = transform().Position();
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    const float x = engine::Random::Range(x_min_ + radius, x_max_ - radius);
    const float y = engine::Random::Range(y_min_ + radius, y_max_ - radius);
    const engine::Vec3 candidate = engine::Vec3(x, y, 0) + origin;
    if (IsSpawnOverlap(candidate, radius)) return candidate;
  }
  return {0, 0, 0};
}

bool SpawnZone::IsSpawnOverlap(engine::Vec3 spawnPos, float radius) const {
  const auto found =
      engine::Physics2D::OverlapCircleAll({spawnPos.x, spawnPos.y}, radius_, ~layer_mask_);
  for (const engine::Collider2D* collider : found) {
    const engine::Bounds box = collider->bounds();
    const engine::Vec2 c = box.center;
    const engine::Vec2 e = box.extents;
    if (spawnPos.x + radius >= c.x - e.x && spawnPos.x - radius <= c.x + e.x &&
        spawnPos.y + radius >= c.y - e.y && spawnPos.y - radius <= c.y + e.y) {
      return false;
    }
  }
  return true;
}

}  // namespace game
