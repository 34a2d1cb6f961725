#pragma once

#include "game/core/game_script.h"

namespace engine {
struct PointerEvent;
}

namespace game {

/// The touch area over the play field: a touch raises "HookTouch" on its local channel. The
/// object carries a RectTransform under a canvas and a raycast-target Image, so the UI routes
/// touches to it.
class HookArea : public GameScript {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
};

}  // namespace game
