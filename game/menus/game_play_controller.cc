/*
 * Binds the quit button to a global event, and lets the pause and resume handlers set the time
 * scale and toggle the panel. The quit listener holds a handle and checks it at each press, so a
 * press after this behaviour is gone does nothing.
 */
#include "game/menus/game_play_controller.h"

#include <utility>

#include "engine/time.h"
#include "game/core/event_names.h"
#include "game/core/game_event_controller.h"

namespace game {

void GamePlayController::Awake() {
  if (engine::Button* button = QuitButton.Get()) {
    // The button may outlive this behaviour while the scene goes away.
    button->onClick().AddListener([self = engine::Handle<GamePlayController>(this)] {
      if (self) self->BroadcastEvent(std::make_shared<ButtonEventArgs>(EventNames::QUIT));
    });
  }
}

void GamePlayController::BroadcastEvent(std::shared_ptr<ButtonEventArgs> buttonEventArgs) {
  RaiseGlobalEvent(std::move(buttonEventArgs));
}

void GamePlayController::onclickpausebtn() {
  engine::Time::SetTimeScale(0);
  // The panel is optional: the time scale is already 0 here, so the game pauses even without one.
  if (engine::GameObject* panel = pause_panel.Get()) panel->SetActive(true);
}

void GamePlayController::onclickresumebtn() {
  engine::Time::SetTimeScale(1);
  if (engine::GameObject* panel = pause_panel.Get()) panel->SetActive(false);
}

}  // namespace game
