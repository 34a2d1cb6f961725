/*
 * Turns pointer events into clicks and keeps a target graphic in step with the button's state.
 * Pointer down and up only move the pressed flag; a click goes through Press, which checks that
 * the button is interactable and active before it runs the listeners. State changes end in
 * UpdateLook, which works out the whole look from the fields again, so the setters can be called
 * in any order.
 */
#include "engine/ui/button.h"

#include <algorithm>

namespace engine {

ClickEvent::ListenerId ClickEvent::AddListener(Listener listener) {
  // Ids count up from 1 and are not reused, so a stale id removes nothing.
  const ListenerId id = next_id_++;
  listeners_.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
  return id;
}

void ClickEvent::RemoveListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void ClickEvent::RemoveAllListeners() { listeners_.clear(); }

void ClickEvent::Invoke() const {
  // A listener may add or remove listeners (or destroy the button): call from a copy.
  const auto listeners = listeners_;
  // The copied entries share ownership of the listeners, so one that removes itself stays alive
  // until it returns.
  for (const auto& entry : listeners) {
    if (*entry.second) (*entry.second)();
  }
}

void Button::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Drops a press in progress, so the button does not look held when it becomes interactable
  // again.
  if (!interactable_) pressed_ = false;
  UpdateLook();
}

void Button::Press() {
  if (interactable_ && IsActiveAndEnabled()) on_click_.Invoke();
}

void Button::SetTargetGraphic(Graphic* graphic) {
  if (Graphic* old = target_graphic_.Get()) {
    // The old graphic is reset here because UpdateLook only reaches the new one.
    old->SetStateTint(Color::White());
    old->SetStateSprite(nullptr);
  }
  target_graphic_ = graphic;
  UpdateLook();
}

void Button::SetTransition(Transition transition) {
  transition_ = transition;
  UpdateLook();
}

void Button::SetColors(Color normal, Color pressed, Color disabled) {
  normal_color_ = normal;
  pressed_color_ = pressed;
  disabled_color_ = disabled;
  UpdateLook();
}

void Button::SetSprites(std::shared_ptr<Sprite> pressed, std::shared_ptr<Sprite> disabled) {
  pressed_sprite_ = std::move(pressed);
  disabled_sprite_ = std::move(disabled);
  UpdateLook();
}

void Button::Awake() {
  // A graphic set before the button wakes is kept.
  if (!target_graphic_) target_graphic_ = gameObject().GetComponent<Graphic>();
  UpdateLook();
}

void Button::OnEnable() { UpdateLook(); }

void Button::OnDisable() {
  pressed_ = false;
  UpdateLook();
}

void Button::OnPointerDown(const PointerEvent& event) {
  (void)event;
  if (!interactable_) return;
  pressed_ = true;
  UpdateLook();
}

void Button::OnPointerUp(const PointerEvent& event) {
  (void)event;
  pressed_ = false;
  UpdateLook();
}

void Button::OnPointerClick(const PointerEvent& event) {
  (void)event;
  Press();
}

void Button::UpdateLook() {
  Graphic* graphic = target_graphic_.Get();
  if (!graphic) return;
  if (transition_ == Transition::kSpriteSwap) {
    // Clears a tint left over from kColorTint.
    graphic->SetStateTint(Color::White());
    graphic->SetStateSprite(!interactable_ ? disabled_sprite_
                            : pressed_     ? pressed_sprite_
                                           : nullptr);
    return;
  }
  graphic->SetStateSprite(nullptr);
  graphic->SetStateTint(!interactable_ ? disabled_color_
                        : pressed_     ? pressed_color_
                                       : normal_color_);
}

void Button::DumpState(nlohmann::ordered_json& out) const { out["interactable"] = interactable_; }

}  // namespace engine
