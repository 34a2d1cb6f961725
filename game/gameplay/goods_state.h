#pragma once

namespace game {

/// Animation states of goods and monsters, the values of the animator parameter "State".
class GoodState {
 public:
  static constexpr int IDLE = 1;
  static constexpr int RUN_OR_BLINK = 2;
  static constexpr int EXPLODE = 5;
};

}  // namespace game
