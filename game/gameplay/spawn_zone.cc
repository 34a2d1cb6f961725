#include "game/gameplay/spawn_zone.h"

#include <algorithm>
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
  // A spot is taken by a collider whose box meets the square and whose shape lies within the
  // zone's radius of the spot. Only boxes near the square can meet it, so the query asks for
  // those (a hair larger than the square, the exact test below decides) and tests the radius
  // on the few it finds, instead of testing every shape within the radius.
  const float slack =
      1e-4f * std::max({1.0f, std::abs(radius), std::abs(spawnPos.x), std::abs(spawnPos.y)});
  const float reach = std::max(radius, 0.0f) + slack;
  const engine::Bounds near{{spawnPos.x, spawnPos.y}, {reach, reach}};
  engine::Physics2D::OverlapBoxAll(near, ~layer_mask_, near_colliders_);
  for (engine::Collider2D* collider : near_colliders_) {
    const engine::Bounds box = collider->bounds();
    const engine::Vec2 c = box.center;
    const engine::Vec2 e = box.extents;
    if (spawnPos.x + radius >= c.x - e.x && spawnPos.x - radius <= c.x + e.x &&
        spawnPos.y + radius >= c.y - e.y && spawnPos.y - radius <= c.y + e.y &&
        collider->OverlapsCircle({spawnPos.x, spawnPos.y}, radius_)) {
      return false;
    }
  }
  return true;
}

}  // namespace game
