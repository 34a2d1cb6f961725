#pragma once

#include <memory>
#include <vector>

#include "engine/handle.h"
#include "game/core/game_script.h"
#include "game/data/bought_item.h"
#include "game/data/item_pickup_so.h"
#include "game/gameplay/inventory_item.h"

namespace game {

/// The item bar: a fixed row of buttons filled once per level from the held items. It passes
/// every event of a filled button on to the global channel, where the level controller
/// applies the item.
class Inventory : public GameScript {
 public:
  /// Presses are accepted on every button, filled or not, while true.
  void SetCanUse(bool can_use);

  /// Item i goes to button i only: an item without a bar picture leaves its button hidden,
  /// and items beyond the last button are not shown. Each filled button takes its own copy
  /// of the count and is pressable exactly when that count is above 0.
  void SetDisplayItems(const std::vector<BoughtItem>& items);

  /// One piece of `itemSo` gained during the level. The first button showing its kind gets
  /// the piece; without one, the first empty button shows it, if the item has a bar picture.
  void AddDisplayItem(const std::shared_ptr<const ItemPickupSo>& itemSo);

  void set_item_pickup_list(std::vector<engine::Handle<InventoryItem>> items) {
    item_pickup_list_ = std::move(items);
  }
  const std::vector<engine::Handle<InventoryItem>>& item_pickup_list() const {
    return item_pickup_list_;
  }

  /// Listens to the global channel, which the forwarding needs.
  void Start() override;
  /// Up or a pad's X or Y presses the first button that holds pieces (a bomb), as a tap.
  void Update() override;

 private:
  /// Shows `item` on `button` with `count` pieces and forwards the button's events.
  void Fill(InventoryItem& button, std::shared_ptr<const ItemPickupSo> item, int count);

  std::vector<engine::Handle<InventoryItem>> item_pickup_list_;
  /// A button whose channel is forwarded, and the listener doing it.
  struct Forwarding {
    engine::Handle<InventoryItem> button;
    GameEventSubscription subscription;
  };
  /// Buttons whose channel is forwarded already: filling one twice must not forward twice,
  /// or every use would click twice.
  std::vector<Forwarding> forwarded_;
};

}  // namespace game
