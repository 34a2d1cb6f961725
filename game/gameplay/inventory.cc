#include "game/gameplay/inventory.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace game {

void Inventory::Start() { RegisterGameEventController(); }

void Inventory::Update() {
  if (!engine::Input::GetActionDown(engine::Action::kUp) &&
      !engine::Input::GetActionDown(engine::Action::kItem)) {
    return;
  }
  const auto* ui = world().GetSystem<engine::UiSystem>();
  for (const engine::Handle<InventoryItem>& item : item_pickup_list_) {
    engine::Button* button = item ? item->gameObject().GetComponent<engine::Button>() : nullptr;
    if (button == nullptr || !button->IsActiveAndEnabled() || !button->interactable()) continue;
    // The first button a tap could press now: a card over the bar keeps keys off it too.
    const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (ui != nullptr && rect != nullptr) {
      const SDL_FRect r = rect->ScreenRect();
      if (ui->PointerTarget({r.x + r.w / 2, r.y + r.h / 2}) != &button->gameObject()) continue;
    }
    button->Press();
    return;
  }
}

void Inventory::SetCanUse(bool can_use) {
  for (const engine::Handle<InventoryItem>& item : item_pickup_list_) {
    if (item) item->SetCanUse(can_use);
  }
}

void Inventory::SetDisplayItems(const std::vector<BoughtItem>& items) {
  for (std::size_t i = 0; i < item_pickup_list_.size() && i < items.size(); ++i) {
    InventoryItem* button = item_pickup_list_[i].Get();
    const std::shared_ptr<const ItemPickupSo>& item = items[i].Character();
    if (button == nullptr || !item || item->InventoryIcon.empty()) continue;
    Fill(*button, item, items[i].Count());
  }
}

void Inventory::AddDisplayItem(const std::shared_ptr<const ItemPickupSo>& itemSo) {
  if (!itemSo) return;
  // The document already holds the gained piece; the button counts its own copy, so it has
  // to take the piece too, or the gift could only be used from the next level on.
  for (const engine::Handle<InventoryItem>& handle : item_pickup_list_) {
    InventoryItem* button = handle.Get();
    if (button == nullptr || !button->Item() || button->Item()->Type != itemSo->Type) continue;
    button->SetCount(button->Count() + 1);
    button->UpdateInteractable();
    button->ItemFly();
    return;
  }
  if (itemSo->InventoryIcon.empty()) return;
  for (const engine::Handle<InventoryItem>& handle : item_pickup_list_) {
    InventoryItem* button = handle.Get();
    if (button == nullptr || button->Item()) continue;
    Fill(*button, itemSo, 1);
    button->ItemFly();
    return;
  }
}

void Inventory::Fill(InventoryItem& button, std::shared_ptr<const ItemPickupSo> item, int count) {
  button.SetItem(std::move(item));
  button.SetCount(count);
  button.UpdateInteractable();
  const bool forwarded =
      std::any_of(forwarded_.begin(), forwarded_.end(),
                  [&](const Forwarding& forwarding) { return forwarding.button.Get() == &button; });
  if (forwarded) return;
  forwarded_.push_back(
      {&button, button.GameEvent.Subscribe(this, [this](const GameEventPtr& event) {
         // Presses come after Start, which registers; registering here as well keeps a bar
         // that is filled and used within its first frame working, and costs nothing twice.
         RegisterGameEventController();
         BroadcastEvent(event);
       })});
}

}  // namespace game
