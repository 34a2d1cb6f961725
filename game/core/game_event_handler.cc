#include "game/core/game_event_handler.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"

namespace game {
namespace {

bool OwnerIsGone(const engine::Handle<engine::Object>& owner) {
  const engine::Object* object = owner.Get();
  if (object == nullptr) return true;
  if (const auto* component = dynamic_cast<const engine::Component*>(object)) {
    return component->destroying() || component->gameObject().destroying();
  }
  if (const auto* game_object = dynamic_cast<const engine::GameObject*>(object)) {
    return game_object->destroying();
  }
  return false;
}

}  // namespace

GameEventHandler::ListenerId GameEventHandler::AddListener(engine::Object* owner, Handler handler) {
  if (owner == nullptr || !handler) {
    engine::Log::Error("[Events] a listener needs an owner and a handler; not added");
    return 0;
  }
  // Registrations of destroyed owners are never called again; drop them so that the list of a
  // long-lived channel does not grow level after level.
  std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
  const ListenerId id = next_id_++;
  listeners_.push_back(std::make_shared<Listener>(Listener{id, owner, std::move(handler)}));
  return id;
}

void GameEventHandler::RemoveListener(ListenerId id) {
  if (id == 0) return;
  for (auto& listener : listeners_) {
    if (listener->id == id) listener->removed = true;
  }
  std::erase_if(listeners_, [id](const auto& listener) { return listener->id == id; });
}

void GameEventHandler::Invoke(const GameEventPtr& event) const {
  if (!event) return;
  // The snapshot keeps every listener (and its handler) alive for this delivery, even if a
  // handler removes listeners or destroys the object that owns this channel.
  const std::vector<std::shared_ptr<Listener>> snapshot = listeners_;
  for (const auto& listener : snapshot) {
    if (listener->removed || OwnerIsGone(listener->owner)) continue;
    listener->handler(event);
  }
}

}  // namespace game
