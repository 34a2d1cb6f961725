#pragma once

#include <memory>

#include "engine/handle.h"
#include "game/core/event_names.h"
#include "game/core/game_event_args.h"
#include "game/data/item_pickup.h"
#include "game/data/item_pickup_so.h"

namespace game {

// The two event records whose payload is item data; they live with the data they carry.

/// "UseItemPickup": an item-bar button was used.
class UseItemPickupEventArgs : public ButtonEventArgs {
 public:
  explicit UseItemPickupEventArgs(std::shared_ptr<const ItemPickupSo> item)
      : ButtonEventArgs(EventNames::USE_ITEM_PICKUP), use_item_(std::move(item)) {}

  const std::shared_ptr<const ItemPickupSo>& UseItem() const { return use_item_; }

 private:
  std::shared_ptr<const ItemPickupSo> use_item_;
};

/// "BuyItem": an item-shop slot was bought (Amount the price) or taken free (Amount 0).
class ShopBuyItemEventArgs : public ButtonEventArgs {
 public:
  ShopBuyItemEventArgs(ItemPickup* item, int amount)
      : ButtonEventArgs(EventNames::BUY_ITEM), buy_item_(item), amount_(amount) {}

  /// nullptr once the offer's object was destroyed.
  ItemPickup* BuyItem() const { return buy_item_.Get(); }
  int Amount() const { return amount_; }

 private:
  engine::Handle<ItemPickup> buy_item_;
  int amount_;
};

}  // namespace game
