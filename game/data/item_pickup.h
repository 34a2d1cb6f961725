#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/object.h"
#include "game/data/item_pickup_so.h"

namespace game {

/// A shop offer: an item definition with a rolled price, on the offer's object, which also
/// carries the image that shows the item.
class ItemPickup : public engine::Behaviour {
 public:
  const std::shared_ptr<const ItemPickupSo>& Character() const { return character_; }
  /// Stores the item, shows its Icon on the image of this object (none for an item without
  /// one) and rolls a new price from MinPrice up to MaxPrice - 1 (equal bounds: MinPrice).
  /// Every assignment rolls again.
  void SetCharacter(std::shared_ptr<const ItemPickupSo> item);

  int Price() const { return price_; }
  void SetPrice(int price) { price_ = price; }

  // The fields of the offered item; empty texts without an item.
  std::string Usage() const { return character_ ? character_->Usage : ""; }
  std::string Name() const { return character_ ? character_->Name : ""; }
  /// Picture name of the offer.
  std::string Icon() const { return character_ ? character_->Icon : ""; }
  ItemPickupType Type() const { return character_ ? character_->Type : ItemPickupType::BOMB; }

  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  std::shared_ptr<const ItemPickupSo> character_;
  int price_ = 0;
};

}  // namespace game
