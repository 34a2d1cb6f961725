#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"
#include "game/core/game_event_handler.h"

namespace game {

/// Common base of the game's scene scripts. Each carries its own local channel, which only
/// the object that wired it listens to, and can reach the global channel once registered.
class GameScript : public engine::Behaviour {
 public:
  /// Takes the event controller (creating it if needed) and listens to the global channel
  /// with OnAppEventHanlder. Registering twice adds one listener only.
  void RegisterGameEventController();
  /// Raises on the local channel; an empty record is dropped.
  void NotifyEvent(const GameEventPtr& gameEvent);
  /// Raises on the global channel; an empty record is dropped. Needs a registered script: an
  /// unregistered one reports an error and drops the record.
  void BroadcastEvent(const GameEventPtr& gameEvent);

  /// The global-channel handler; does nothing unless a script needs it.
  virtual void OnAppEventHanlder(const GameEventPtr& event_args) { (void)event_args; }

  /// This script's local channel.
  GameEventHandler GameEvent;

 protected:
  GameScript() = default;

  engine::Handle<GameEventController> game_event_controller_;

 private:
  // Goes with the script, whether or not a subclass's OnDestroy calls up; until then a
  // destroyed owner is skipped anyway.
  GameEventSubscription app_listener_;
};

}  // namespace game
