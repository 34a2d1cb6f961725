#pragma once

#include <string_view>

namespace game {

/// The game state the game manager keeps. The values travel as integers in "StateChanged".
enum class GameState : int {
  /// From start-up until the first game scene is requested.
  PREGAME = 0,
  /// A game scene was requested and the game is not paused (also in the menu after a level).
  RUNNING = 1,
  /// Game time stands still.
  PAUSED = 2,
};

/// "PREGAME", "RUNNING" or "PAUSED", for dumps and messages.
constexpr std::string_view ToString(GameState state) {
  switch (state) {
    case GameState::PREGAME:
      return "PREGAME";
    case GameState::RUNNING:
      return "RUNNING";
    case GameState::PAUSED:
      return "PAUSED";
  }
  return "?";
}

}  // namespace game
