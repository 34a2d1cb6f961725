#pragma once

#include "engine/routine.h"
#include "game/core/game_script.h"

namespace game {

/// The startup panel's script: has the document load the saved data, then, 0.3 s of game time
/// later, raises "StartupSuccess" on its own local channel, which only the UI manager hears.
class Startup : public GameScript {
 public:
  /// How long the startup panel stays up after the saved data was loaded.
  static constexpr float kShowSeconds = 0.3f;

  /// Starts the load sequence.
  void Start() override;

 private:
  engine::Routine LoadSequence();
};

}  // namespace game
