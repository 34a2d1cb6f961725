#pragma once

namespace game {

/// State ids of the miner's state machine.
struct PlayerState {
  static constexpr int IDLE = 1;
  static constexpr int DROP_HOOK = 2;
  static constexpr int PULL = 3;
  static constexpr int PULL_HEAVY = 4;
  static constexpr int DROP_BOMB = 5;
  static constexpr int ANGRY = 6;
  static constexpr int HAPPY = 7;
};

}  // namespace game
