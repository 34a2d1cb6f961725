#pragma once

#include <memory>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "game/core/game_event_args.h"

namespace game {

/// The gameplay scene's own simple pause panel. Pausing and resuming set the time scale
/// directly and show or hide `pause_panel`; they leave the game manager's state alone, so no
/// "StateChanged" is raised, the root pause menu stays hidden and looping effects go on (the
/// countdown stands still only because it runs on game time). The quit button asks the game
/// manager, on the global channel, to quit the application.
class GamePlayController : public engine::Behaviour {
 public:
  // --- Scene wiring -------------------------------------------------------------------------
  /// The scene's own pause panel.
  engine::Handle<engine::GameObject> pause_panel;
  /// Authored with the panel; the code does not use it.
  engine::Handle<engine::GameObject> player;
  /// Quits the application, with the click sound when sound is on.
  engine::Handle<engine::Button> QuitButton;

  /// Raises `buttonEventArgs` on the global channel; a "Quit" makes the game manager quit.
  void BroadcastEvent(std::shared_ptr<ButtonEventArgs> buttonEventArgs);
  /// Time scale 0; shows the pause panel.
  void onclickpausebtn();
  /// Time scale 1; hides the pause panel.
  void onclickresumebtn();

  // --- Engine hooks -------------------------------------------------------------------------
  /// Binds the quit button.
  void Awake() override;
};

}  // namespace game
