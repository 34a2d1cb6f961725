#pragma once

#include "engine/object.h"

namespace game {

/// The level's spawner: fills the field and forgets objects as they die.
class ISpawner {
 public:
  virtual ~ISpawner() = default;

  /// Fills the field for `level` from the value budget `targetScore`.
  virtual void Spawn(int level, int targetScore) = 0;
  /// A placed object is dying; the spawner stops counting it.
  virtual void OnSpawnableDestroy(engine::GameObject& object) = 0;
};

}  // namespace game
