#pragma once

#include <SDL.h>

namespace engine {

struct InputState;
struct PointerEvent;

/// A service of the media layer (physics, rendering, UI input, audio) plugged into the
/// world's frame loop. Each hook says where in the frame it runs.
class System {
 public:
  virtual ~System() = default;

  /// Input phase, once per pointer event, in arrival order.
  virtual void OnPointer(const PointerEvent& event) { (void)event; }
  /// Input phase, once per frame after the pointer events: the frame's keys and pad buttons
  /// (and the back key), which the system may take for itself (InputState::consumed).
  virtual void OnInput(InputState& input) { (void)input; }
  /// Physics phase, once per fixed step, after every behaviour's FixedUpdate.
  virtual void FixedStep(float step) { (void)step; }
  /// Late phase, after every LateUpdate and before destroyed objects are removed.
  virtual void LateFrame() {}
  /// Rendering phase, in the order the systems were added, into the logical target
  /// (engine/screen.h).
  virtual void Render(SDL_Renderer* renderer) { (void)renderer; }
};

}  // namespace engine
