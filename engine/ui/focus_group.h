#pragma once

#include "engine/handle.h"
#include "engine/object.h"

namespace engine {

class Button;

/// Marks a menu, panel or screen whose buttons the keys and a pad's d-pad move between (see
/// FocusSystem). Put it on the object whose subtree holds the buttons; a group nested inside
/// another (a panel over its menu) owns its own subtree. A group counts while its object is
/// active and the behaviour enabled: a panel that stays active while hidden disables its
/// group instead.
class FocusGroup : public Behaviour {
 public:
  /// The button focused when the group first takes the focus (the first in reading order
  /// without one).
  void SetDefaultButton(Button* button) { default_button_ = button; }
  Button* default_button() const { return default_button_.Get(); }
  /// What the back key (Escape, a pad's B) presses while the group has the focus. With one
  /// set, the back key belongs to the group and the game does not see it.
  void SetBackButton(Button* button) { back_button_ = button; }
  Button* back_button() const { return back_button_.Get(); }
  /// A group over the whole game (an ad): every key, back and pause too, stays with it.
  void SetCapturesAll(bool captures) { captures_all_ = captures; }
  bool captures_all() const { return captures_all_; }

  /// The button the group had the focus on last; the focus returns there when the group
  /// gets it back (a panel over it closed).
  Button* remembered() const { return remembered_.Get(); }
  void Remember(Button* button) { remembered_ = button; }

  /// Writes the remembered button's object name ("" when none).
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  Handle<Button> default_button_;
  Handle<Button> back_button_;
  Handle<Button> remembered_;
  bool captures_all_ = false;
};

}  // namespace engine
