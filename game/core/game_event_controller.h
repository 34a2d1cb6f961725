#pragma once

#include "game/core/game_event_args.h"
#include "game/core/game_event_handler.h"
#include "game/core/singleton.h"

namespace game {

/// Owner of the global event channel, which the managers, the level controller and the item
/// shop listen to. The channel exists from the controller's construction, so a controller made
/// on first request can be listened to as soon as Instance() returns.
class GameEventController : public Singleton<GameEventController> {
 public:
  /// The global channel.
  GameEventHandler GameEvent;

  /// Delivers the record on the global channel; an empty record is dropped.
  void NotifyEvent(const GameEventPtr& event_args) { GameEvent.Invoke(event_args); }
};

/// Raises on the global channel from anywhere, creating the controller if need be. An empty
/// record is dropped, and so is every record while shutting down (Instance() says why).
inline void RaiseGlobalEvent(const GameEventPtr& event) {
  if (GameEventController* controller = GameEventController::Instance()) {
    controller->NotifyEvent(event);
  }
}

}  // namespace game
