/*
 * Passes level loading and the finished check on to the Spawner on the same object.
 */
#include "game/gameplay/level.h"

namespace game {

void Level::Awake() { spawner_ = gameObject().GetComponent<Spawner>(); }

void Level::LoadLevel(int level, int targetScore) {
  // Covers a call that comes before Awake has cached the spawner.
  if (!spawner_) spawner_ = gameObject().GetComponent<Spawner>();
  if (Spawner* spawner = spawner_.Get()) spawner->Spawn(level, targetScore);
}

bool Level::IsFinish() const {
  const Spawner* spawner = spawner_ ? spawner_.Get() : gameObject().GetComponent<Spawner>();
  return spawner == nullptr || spawner->Count() <= 0;
}

}  // namespace game
