#pragma once

#include <array>
#include <cstddef>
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

/// What a key or a game-pad button means, whatever the device: the runner maps keys and pad
/// buttons to these (engine/platform/sdl_input.h), so nothing above the platform layer sees
/// key codes. The back key (Escape, a phone's back, a pad's B) is not an action: it keeps its
/// own fields in InputState.
enum class Action {
  kConfirm,  ///< Enter, Space, a pad's A
  kUp,       ///< the arrow keys and the d-pad (or the left stick)
  kDown,
  kLeft,
  kRight,
  kPause,  ///< P, a pad's Start
  kItem,   ///< a pad's X or Y: use what the game keeps at hand
};
inline constexpr std::size_t kActionCount = 7;

/// One action that went down this frame; `repeat` when a held key repeats it.
struct ActionEvent {
  Action action = Action::kConfirm;
  bool repeat = false;
};

/// Input of the current frame, filled by the runner before the frame starts.
struct InputState {
  std::vector<PointerEvent> pointer_events;
  bool back_pressed = false;   ///< the back key went down this frame
  bool back_released = false;  ///< the back key came up this frame
  bool back_held = false;
  /// Actions that went down this frame, in the order they came.
  std::vector<ActionEvent> actions;
  /// Actions the UI took this frame (a focused menu); the game does not see them.
  std::array<bool, kActionCount> consumed{};

  void BeginFrame() {
    pointer_events.clear();
    back_pressed = back_released = false;
    actions.clear();
    consumed.fill(false);
  }
  /// Whether `action` went down this frame, not as a key repeat, and nothing took it.
  bool Pressed(Action action) const {
    if (consumed[static_cast<std::size_t>(action)]) return false;
    for (const ActionEvent& event : actions) {
      if (event.action == action && !event.repeat) return true;
    }
    return false;
  }
};

/// Frame input queries of the current world.
class Input {
 public:
  /// The back key (Escape, the Android back button, a pad's B) was released during this frame.
  static bool GetBackKeyUp();
  static bool GetBackKeyDown();
  static bool GetBackKey();
  /// `action` went down this frame (not a repeat) and no focused menu took it.
  static bool GetActionDown(Action action);
};

}  // namespace engine
