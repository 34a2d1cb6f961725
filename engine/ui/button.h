#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/pressable.h"
#include "engine/render/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_click_handler.h"

namespace engine {

/// The listeners of a button's click, called in the order they were added.
class ClickEvent {
 public:
  using Listener = std::function<void()>;
  using ListenerId = std::uint64_t;

  /// Adds a listener; the id removes it again.
  ListenerId AddListener(Listener listener);
  void RemoveListener(ListenerId id);
  void RemoveAllListeners();
  int listener_count() const { return static_cast<int>(listeners_.size()); }
  /// Calls every listener present when the call starts, even if one removes another.
  void Invoke() const;

 private:
  std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> listeners_;
  ListenerId next_id_ = 1;
};

/// A pressable UI element. A click is a pointer down and up over the same button while it
/// is interactable and active; a button that is not interactable still takes the touch
/// (nothing under it gets it) but does nothing, and shows greyed with everything under it.
/// The target graphic (by default the Graphic on the button's object, found when the
/// button wakes) shows the state: tinted colours, or other pictures for kSpriteSwap.
class Button : public Behaviour, public Pressable, public PointerClickHandler {
 public:
  enum class Transition { kColorTint, kSpriteSwap };

  ClickEvent& onClick() { return on_click_; }

  bool interactable() const override { return interactable_; }
  void SetInteractable(bool interactable);
  /// Clicks now if the button is interactable and active (what a player's click does).
  void Press() override;

  Graphic* targetGraphic() const { return target_graphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  Transition transition() const { return transition_; }
  void SetTransition(Transition transition);
  /// Tints multiplied into the target graphic's colour in each state.
  void SetColors(Color normal, Color pressed, Color disabled);
  /// Pictures for kSpriteSwap; nullptr keeps the graphic's own picture in that state.
  void SetSprites(std::shared_ptr<Sprite> pressed, std::shared_ptr<Sprite> disabled);
  /// Held down by a pointer that went down on it.
  bool pressed() const { return pressed_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  /// Writes whether it is interactable.
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  void UpdateLook();

  ClickEvent on_click_;
  bool interactable_ = true;
  bool pressed_ = false;
  Handle<Graphic> target_graphic_;
  Transition transition_ = Transition::kColorTint;
  Color normal_color_ = Color::White();
  Color pressed_color_{0.78f, 0.78f, 0.78f, 1};
  Color disabled_color_{0.78f, 0.78f, 0.78f, 0.6f};
  std::shared_ptr<Sprite> pressed_sprite_;
  std::shared_ptr<Sprite> disabled_sprite_;
};

}  // namespace engine
