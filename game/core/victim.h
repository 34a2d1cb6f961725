#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"

namespace game {

class IAttacker;

/// Something a claw or a bomb can grab: goods and monsters.
class IVictim {
 public:
  virtual ~IVictim() = default;

  /// The GoodsType of the thing, as an integer.
  virtual int Id() const = 0;
  /// Scoring category ("Rock", "GiftBag", ...); compared exactly.
  virtual std::string Tag() const = 0;
  /// World position.
  virtual engine::Vec3 Position() const = 0;
  /// The value rolled for this object when it was placed.
  virtual int ScoreAmount() const = 0;
  /// A heavy catch is reeled in at half speed.
  virtual bool IsHeavy() const = 0;
  /// Hang under the given claw transform while being reeled in.
  virtual void DragAway(engine::Transform& target) = 0;
  /// An attacker named "Bomb" makes it explode and vanish later; any other removes it at once.
  virtual void Death(IAttacker& attacker) = 0;
};

}  // namespace game
