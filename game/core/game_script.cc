/*
 * Connects a script to its own channel and to the global one. RegisterGameEventController stores
 * the controller handle that BroadcastEvent later relies on, while NotifyEvent works without
 * registering.
 */
#include "game/core/game_script.h"

#include "engine/log.h"

namespace game {

void GameScript::RegisterGameEventController() {
  GameEventController* controller = GameEventController::Instance();
  if (controller == nullptr) return;  // shutting down: Instance() has said so
  // Both tests matter: the same controller does not prove that the listener is still in its list,
  // and a connected listener could belong to an earlier controller.
  if (game_event_controller_.Get() == controller && app_listener_.connected()) return;
  game_event_controller_ = controller;
  // Assigning over the subscription removes a listener left on an earlier controller.
  app_listener_ = controller->GameEvent.Subscribe(
      this, [this](const GameEventPtr& event) { OnAppEventHanlder(event); });
}

void GameScript::NotifyEvent(const GameEventPtr& gameEvent) {
  if (gameEvent) GameEvent.Invoke(gameEvent);
}

void GameScript::BroadcastEvent(const GameEventPtr& gameEvent) {
  if (!gameEvent) return;
  GameEventController* controller = game_event_controller_.Get();
  if (controller == nullptr) {
    engine::Log::Error("[Events] " + TypeName() + " broadcast '" + gameEvent->Name() +
                       "' without a registered event controller; dropped");
    return;
  }
  controller->NotifyEvent(gameEvent);
}

}  // namespace game
