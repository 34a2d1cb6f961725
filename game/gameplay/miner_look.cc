#include "game/gameplay/miner_look.h"

#include "game/gameplay/player_state.h"

namespace game {

void MinerLook::Update() {
  Player* player = player_.Get();
  engine::Animator* animator = animator_.Get();
  if (player == nullptr || animator == nullptr) return;
  animator->SetInteger("State", player->State());
  // A heavy catch is cranked up at half speed, and so is the crank.
  animator->SetSpeed(player->State() == PlayerState::PULL_HEAVY ? 0.5f : 1.0f);
}

}  // namespace game
