#include "game/gameplay/hook_area.h"

#include <memory>

#include "game/core/event_names.h"

namespace game {

void HookArea::OnPointerDown(const engine::PointerEvent& event) {
  (void)event;
  NotifyEvent(std::make_shared<GameEventArgs>(EventNames::HOOK_AREA_TOUCH));
}

void HookArea::OnPointerUp(const engine::PointerEvent& event) { (void)event; }

}  // namespace game
