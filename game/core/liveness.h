#pragma once

#include "engine/handle.h"
#include "engine/object.h"

namespace game {

/// Whether a recorded component still counts as an instance: not destroyed, and not on its
/// way out (a component whose object is being destroyed this frame no longer counts).
template <typename T>
bool IsLive(const engine::Handle<T>& handle) {
  const T* component = handle.Get();
  return component != nullptr && !component->destroying() && !component->gameObject().destroying();
}

}  // namespace game
