#pragma once

#include "game/gameplay/goods_controller.h"

namespace game {

/// A mouse: runs left and right across the field, turns at the screen's edges and at
/// anything that is not an attacker, and stops for good once the claw has it.
class MonsterController : public GoodsController {
 public:
  /// The renderer on the monster's object shows on screen now.
  bool IsVisible() const;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Death(IAttacker& attacker) override;

  float run_speed() const { return run_speed_; }
  void set_run_speed(float speed) { run_speed_ = speed; }
  int run_direction() const { return run_direction_; }
  void set_run_direction(int direction) { run_direction_ = direction; }

 protected:
  /// Removal half a second after a bomb.
  engine::Routine DoAnimation() override;
  void MonsterRunning();

 private:
  float run_speed_ = 2;
  int run_direction_ = 1;
};

}  // namespace game
