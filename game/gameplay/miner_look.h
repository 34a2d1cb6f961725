#pragma once

#include "engine/anim/animator.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "game/gameplay/player.h"

namespace game {

/// Shows the miner's mood and work: hands the player's state to the miner's animator as its
/// "State" parameter (idle, cranking while a catch comes up, angry, happy).
class MinerLook : public engine::Behaviour {
 public:
  void SetParts(Player* player, engine::Animator* animator) {
    player_ = player;
    animator_ = animator;
  }
  void Update() override;

 private:
  engine::Handle<Player> player_;
  engine::Handle<engine::Animator> animator_;
};

}  // namespace game
