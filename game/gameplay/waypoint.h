#pragma once

#include "engine/object.h"

namespace game {

/// A marker of the bomb's flight path. Its picture helps while the scene is laid out and is
/// hidden in play.
class Waypoint : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
