#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "game/gameplay/spawner.h"

namespace game {

/// The level field as the level controller sees it: filled once, finished when empty.
class Level : public engine::Behaviour {
 public:
  void Awake() override;

  void LoadLevel(int level, int targetScore);
  /// Nothing is left on the field (also when there is no spawner to fill it).
  bool IsFinish() const;

 private:
  engine::Handle<Spawner> spawner_;
};

}  // namespace game
