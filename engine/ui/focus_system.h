#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/render/sprite.h"
#include "engine/system.h"

namespace engine {

class Button;
class FocusGroup;
class World;

/// Lets a player use every menu with keys or a pad. The focus lives in the topmost open
/// FocusGroup (the one drawn last: a panel over its menu, the pause menu over a level); its
/// buttons are those a click could press now (active, interactable, under no shade or other
/// panel). The arrows or the d-pad move the focus to the nearest button that way, confirm
/// (Enter, Space, a pad's A) presses it as a click does, and the back key presses the
/// group's back button. When the panel over a group closes, the group's focus returns to the
/// button it was on.
///
/// The focus is drawn as a glowing ring around the button, but only once the player uses
/// keys or a pad: the first such press shows it without acting, and a touch or a click hides
/// it again. While a group has the focus it takes every key action but pause (the level
/// under a menu sees none); without one (a running level) the actions reach the game.
///
/// Add it after the UI system (it draws over the canvases).
class FocusSystem : public System {
 public:
  /// A group that just took the focus ignores confirm this long (real time), so a key
  /// hammered for the game does not press the first button of a card that comes up.
  static constexpr float kGuardSeconds = 0.25f;

  explicit FocusSystem(World& world);

  void OnPointer(const PointerEvent& event) override;
  void OnInput(InputState& input) override;
  void Render(SDL_Renderer* renderer) override;

  /// The ring's picture, nine-sliced around the button: its inner edge lies `inset` pixels in
  /// from the picture's sides with corners of `radius`. Without one a plain outline is drawn.
  void SetRing(std::shared_ptr<Sprite> ring, float inset, float radius);

  /// The topmost open group, or nullptr.
  FocusGroup* TopGroup() const;
  /// The buttons of `group` that can take the focus now, in reading order.
  std::vector<Button*> Focusable(const FocusGroup& group) const;
  /// The focused button of the top group (also while the ring is hidden), or nullptr.
  Button* focused() const { return focused_.Get(); }
  /// Whether the ring shows (the player is on keys or a pad).
  bool highlight_shown() const { return shown_; }

 private:
  bool CanFocus(const Button& button) const;
  /// The group's remembered button if it can still take the focus, else its default, else
  /// the first button.
  Button* Resolve(FocusGroup& group, const std::vector<Button*>& buttons) const;
  void DrawRing(SDL_Renderer* renderer, const Button& button) const;

  World& world_;
  bool shown_ = false;
  Handle<FocusGroup> group_;
  Handle<Button> focused_;
  // The top group found at a value of the hierarchy clock: it can only change with the
  // hierarchy, and finding it walks every UI element, once a frame otherwise.
  mutable Handle<FocusGroup> top_group_;
  mutable std::uint64_t top_group_clock_ = 0;
  double group_since_ = 0;
  std::shared_ptr<Sprite> ring_;
  float ring_inset_ = 0;
  float ring_radius_ = 1;
};

}  // namespace engine
