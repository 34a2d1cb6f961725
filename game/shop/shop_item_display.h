#pragma once

#include <memory>

#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_script.h"
#include "game/data/item_pickup.h"
#include "game/data/item_pickup_so.h"

namespace game {

/// One display slot of the item shop: the offer (item and rolled price) with its name, usage
/// text and price, a buy button and, on about half of the visits, a free button. Each press
/// raises "BuyItem" (ShopBuyItemEventArgs) on this script's local channel, which the shop
/// listens to: with the rolled price for the buy button, with 0 for the free one.
class ShopItemDisplay : public GameScript {
 public:
  // --- Scene wiring -------------------------------------------------------------------------
  void set_pickup_item(ItemPickup* offer) { pickup_item_ = offer; }
  void set_txt_name(engine::Text* label) { txt_name_ = label; }
  void set_txt_usage(engine::Text* label) { txt_usage_ = label; }
  void set_txt_price(engine::Text* label) { txt_price_ = label; }
  void set_btn_buy(engine::Button* button) { btn_buy_ = button; }
  void set_btn_ads(engine::Button* button) { btn_ads_ = button; }
  void set_txt_free(engine::Text* label) { txt_free_ = label; }

  // --- Properties ---------------------------------------------------------------------------
  /// Offers `item`: the offer takes it (showing its picture and rolling a new price), and the
  /// labels show its name, "$" with the price, and its usage text.
  void SetCharacter(std::shared_ptr<const ItemPickupSo> item);

  ItemPickup* pickup_item() const { return pickup_item_.Get(); }
  engine::Button* btn_buy() const { return btn_buy_.Get(); }
  engine::Button* btn_ads() const { return btn_ads_.Get(); }

  // --- Operations ---------------------------------------------------------------------------
  /// The shop could not take the payment of the last buy press: both buttons return to the
  /// state they had before it, so the item can still be bought once the player can pay.
  void RefusePurchase();

  // --- Engine hooks -------------------------------------------------------------------------
  /// Shows the free button (with its caption) with probability one half, drawn anew on every
  /// visit, and binds both buttons.
  void Start() override;

 private:
  void OnBuyPress();
  void OnFreePress();
  bool IsOnlyOneLevel() const;

  engine::Handle<ItemPickup> pickup_item_;
  engine::Handle<engine::Text> txt_name_;
  engine::Handle<engine::Text> txt_usage_;
  engine::Handle<engine::Text> txt_price_;
  engine::Handle<engine::Button> btn_buy_;
  engine::Handle<engine::Button> btn_ads_;
  engine::Handle<engine::Text> txt_free_;

  // The buttons' interactability just before the last buy press, for RefusePurchase.
  bool buy_was_interactable_ = true;
  bool ads_was_interactable_ = true;
};

}  // namespace game
