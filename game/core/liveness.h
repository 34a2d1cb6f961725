#pragma once

#include "engine/handle.h"
#include "engine/object.h"

namespace game {

/// Whether `object` is there and its destruction has not begun: a component whose own or whose
/// object's destruction is under way (the engine's destroying(), set while the OnDestroy hooks
/// run) no longer counts. Destroy() only queues an object for the end of the frame; until then
/// it still counts, and hears its events.
inline bool IsLive(const engine::Object* object) {
  if (object == nullptr) return false;
  if (const auto* component = dynamic_cast<const engine::Component*>(object)) {
    return !component->destroying() && !component->gameObject().destroying();
  }
  if (const auto* game_object = dynamic_cast<const engine::GameObject*>(object)) {
    return !game_object->destroying();
  }
  return true;
}

template <typename T>
bool IsLive(const engine::Handle<T>& handle) {
  return IsLive(static_cast<const engine::Object*>(handle.Get()));
}

}  // namespace game
