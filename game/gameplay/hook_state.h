#pragma once

namespace game {

/// State ids of the claw's state machine.
struct HookState {
  static constexpr int IDLE = 1;
  static constexpr int DROP = 2;
  static constexpr int PULL = 3;
  static constexpr int CANCEL = 4;
};

}  // namespace game
