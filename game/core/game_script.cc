#include "game/core/game_script.h"

#include "engine/log.h"

namespace game {

GameScript::~GameScript() {
  // Removal lives in the destructor rather than OnDestroy so that it happens whether or not a
  // subclass's OnDestroy calls up; until then a destroyed owner is skipped anyway.
  if (GameEventController* controller = game_event_controller_.Get()) {
    controller->GameEvent.RemoveListener(app_listener_);
  }
}

void GameScript::RegisterGameEventController() {
  GameEventController* controller = GameEventController::Instance();
  if (controller == nullptr) return;  // shutting down: Instance() has said so
  if (game_event_controller_.Get() == controller && app_listener_ != 0) return;
  if (GameEventController* previous = game_event_controller_.Get()) {
    previous->GameEvent.RemoveListener(app_listener_);
  }
  game_event_controller_ = controller;
  app_listener_ = controller->GameEvent.AddListener(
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
