#pragma once

#include <vector>

#include "engine/math.h"

namespace engine {

/// A press or release of the mouse button or of a finger, in logical screen pixels
/// (see engine/screen.h; origin at the top left, y down).
struct PointerEvent {
  enum class Kind { kDown, kUp };
  Kind kind = Kind::kDown;
  Vec2 position;
  int pointer_id = 0;
};

/// Input of the current frame, filled by the runner before the frame starts.
struct InputState {
  std::vector<PointerEvent> pointer_events;
  bool back_pressed = false;   ///< the back key went down this frame
  bool back_released = false;  ///< the back key came up this frame
  bool back_held = false;

  void BeginFrame() {
    pointer_events.clear();
    back_pressed = back_released = false;
  }
};

/// Frame input queries of the current world.
class Input {
 public:
  /// The back key (Escape, or the Android back button) was released during this frame.
  static bool GetBackKeyUp();
  static bool GetBackKeyDown();
  static bool GetBackKey();
};

}  // namespace engine
