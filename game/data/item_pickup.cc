#include "game/data/item_pickup.h"

#include "engine/random.h"

namespace game {

void ItemPickup::SetCharacter(std::shared_ptr<const ItemPickupSo> item) {
  character_ = std::move(item);
  if (character_) price_ = engine::Random::Range(character_->MinPrice, character_->MaxPrice);
}

void ItemPickup::DumpState(nlohmann::ordered_json& out) const {
  out["item"] = Name();
  out["price"] = price_;
}

}  // namespace game
