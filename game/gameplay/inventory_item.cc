#include "game/gameplay/inventory_item.h"

#include <memory>
#include <utility>

#include "engine/render/sprite_library.h"
#include "game/data/item_events.h"

namespace game {

void InventoryItem::SetItem(std::shared_ptr<const ItemPickupSo> item) {
  item_ = std::move(item);
  engine::Image* picture = icon_ ? icon_.Get() : gameObject().GetComponent<engine::Image>();
  if (picture != nullptr) {
    std::shared_ptr<engine::Sprite> sprite;
    if (item_ && !item_->InventoryIcon.empty()) {
      sprite = engine::SpriteLibrary::Of(world()).Get(item_->InventoryIcon);
    }
    picture->SetSprite(sprite);
    // A separate badge without its picture would fill the face with a blank square; the
    // library has already warned about the unknown name.
    if (icon_) picture->set_enabled(sprite != nullptr);
  }
  gameObject().SetActive(true);
}

void InventoryItem::Awake() {
  button_ = gameObject().GetComponent<engine::Button>();
  if (engine::Button* button = button_.Get()) {
    engine::Handle<InventoryItem> self(this);
    button->onClick().AddListener([self] {
      if (self) self->OnPress();
    });
  }
  // A button given its item before it was created keeps showing it.
  if (!item_) gameObject().SetActive(false);
}

void InventoryItem::UpdateInteractable() {
  if (locked_) return;  // ReEnable decides when the pause is over
  if (engine::Button* button = button_.Get()) button->SetInteractable(count_ > 0);
}

void InventoryItem::OnPress() {
  // The button is not interactable without pieces, so the count check only keeps it from
  // going below 0 if something else clicks it.
  if (!can_use_ || count_ <= 0) return;
  count_ -= 1;
  locked_ = true;
  if (engine::Button* button = button_.Get()) button->SetInteractable(false);
  StartRoutine(ReEnable());
  NotifyEvent(std::make_shared<UseItemPickupEventArgs>(item_));
}

engine::Routine InventoryItem::ReEnable() {
  co_await engine::WaitForSeconds(kReEnableSeconds);
  locked_ = false;
  UpdateInteractable();
  co_await engine::NextFrame();
}

}  // namespace game
