#include "game/shop/shop_item_display.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/random.h"
#include "game/data/item_events.h"

namespace game {

void ShopItemDisplay::SetCharacter(std::shared_ptr<const ItemPickupSo> item) {
  ItemPickup* offer = pickup_item_.Get();
  if (offer == nullptr) return;
  offer->SetCharacter(std::move(item));
  if (engine::Text* label = txt_name_.Get()) label->SetText(offer->Name());
  if (engine::Text* label = txt_price_.Get()) label->SetText("$" + std::to_string(offer->Price()));
  if (engine::Text* label = txt_usage_.Get()) label->SetText(offer->Usage());
}

void ShopItemDisplay::Start() {
  const bool free_offered = engine::Random::Range(0, 2) == 1;
  if (engine::Button* ads = btn_ads_.Get()) ads->gameObject().SetActive(free_offered);
  if (engine::Text* caption = txt_free_.Get()) caption->gameObject().SetActive(free_offered);

  // A button may outlive the slot while the scene is torn down; a handle keeps a late click
  // harmless.
  engine::Handle<ShopItemDisplay> self(this);
  if (engine::Button* buy = btn_buy_.Get()) {
    buy->onClick().AddListener([self] {
      if (self) self->OnBuyPress();
    });
  }
  if (engine::Button* ads = btn_ads_.Get()) {
    ads->onClick().AddListener([self] {
      if (self) self->OnFreePress();
    });
  }
}

bool ShopItemDisplay::IsOnlyOneLevel() const {
  const ItemPickup* offer = pickup_item_.Get();
  return offer != nullptr && offer->Character() != nullptr && offer->Character()->IsOnlyOneLevel;
}

void ShopItemDisplay::OnBuyPress() {
  engine::Button* buy = btn_buy_.Get();
  engine::Button* ads = btn_ads_.Get();
  buy_was_interactable_ = buy == nullptr || buy->interactable();
  ads_was_interactable_ = ads == nullptr || ads->interactable();
  if (buy != nullptr) buy->SetInteractable(false);
  // A power-up that lasts more than one level may be taken free again after it was bought;
  // one that lasts one level may not (it would be a second free piece for one visit).
  if (ads != nullptr) ads->SetInteractable(!IsOnlyOneLevel());
  ItemPickup* offer = pickup_item_.Get();
  NotifyEvent(std::make_shared<ShopBuyItemEventArgs>(offer, offer ? offer->Price() : 0));
}

void ShopItemDisplay::OnFreePress() {
  // The buy button keeps its state: an item taken free can still be bought once more.
  if (engine::Button* ads = btn_ads_.Get()) ads->SetInteractable(false);
  NotifyEvent(std::make_shared<ShopBuyItemEventArgs>(pickup_item_.Get(), 0));
}

void ShopItemDisplay::RefusePurchase() {
  if (engine::Button* buy = btn_buy_.Get()) buy->SetInteractable(buy_was_interactable_);
  if (engine::Button* ads = btn_ads_.Get()) ads->SetInteractable(ads_was_interactable_);
}

}  // namespace game
