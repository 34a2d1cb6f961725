#include "game/data/item_pickup.h"

#include "engine/random.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"

namespace game {

void ItemPickup::SetCharacter(std::shared_ptr<const ItemPickupSo> item) {
  character_ = std::move(item);
  if (character_) price_ = engine::Random::Range(character_->MinPrice, character_->MaxPrice);
  // The offer shows what it sells: the item's picture on the image of the offer's object.
  if (auto* image = gameObject().GetComponent<engine::Image>()) {
    std::shared_ptr<engine::Sprite> icon;
    if (character_ && !character_->Icon.empty()) {
      icon = engine::SpriteLibrary::Of(world()).Get(character_->Icon);
    }
    image->SetSprite(std::move(icon));
  }
}

void ItemPickup::DumpState(nlohmann::ordered_json& out) const {
  out["item"] = Name();
  out["price"] = price_;
}

}  // namespace game
