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
  /// Confirm (Enter, Space, a pad's A) or down drops the claw as a touch would: only while
  /// a touch in the middle of the area would reach it (no card or shade over the field).
  void Update() override;
};

}  // namespace game
