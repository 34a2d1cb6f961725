/*
 * Turns a touch, or the confirm or down action, into the same HOOK_AREA_TOUCH event, so a listener
 * handles both alike.
 */
#include "game/gameplay/hook_area.h"

#include <memory>

#include "engine/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "game/core/event_names.h"

namespace game {

void HookArea::OnPointerDown(const engine::PointerEvent& event) {
  (void)event;
  NotifyEvent(std::make_shared<GameEventArgs>(EventNames::HOOK_AREA_TOUCH));
}

void HookArea::OnPointerUp(const engine::PointerEvent& event) { (void)event; }

void HookArea::Update() {
  if (!engine::Input::GetActionDown(engine::Action::kConfirm) &&
      !engine::Input::GetActionDown(engine::Action::kDown)) {
    return;
  }
  const auto* rect = gameObject().GetComponent<engine::RectTransform>();
  const auto* ui = world().GetSystem<engine::UiSystem>();
  if (rect == nullptr || ui == nullptr) return;
  const SDL_FRect area = rect->ScreenRect();
  const engine::Vec2 middle{area.x + area.w / 2, area.y + area.h / 2};
  // Asks the UI what a touch at the centre would hit: with x 100 and width 400 that is x 300. If
  // another object is the target there, the key press is dropped.
  if (ui->PointerTarget(middle) != &gameObject()) return;
  NotifyEvent(std::make_shared<GameEventArgs>(EventNames::HOOK_AREA_TOUCH));
}

}  // namespace game
