#pragma once

#include <memory>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_script.h"
#include "game/data/item_pickup_so.h"

namespace game {

/// One button of the item bar. Filled by the bar with a held item and its own copy of the
/// count; a press takes a piece, locks the button for a moment and raises "UseItemPickup"
/// on this script's local channel.
class InventoryItem : public GameScript {
 public:
  /// Seconds of game time a button stays locked after a press.
  static constexpr float kReEnableSeconds = 0.8f;

  /// Whether a press is accepted now.
  bool CanUse() const { return can_use_; }
  void SetCanUse(bool can_use) { can_use_ = can_use; }

  const std::shared_ptr<const ItemPickupSo>& Item() const { return item_; }
  /// Stores the item, shows its bar picture and shows the button.
  void SetItem(std::shared_ptr<const ItemPickupSo> item);

  /// Pieces left on this button.
  int Count() const { return count_; }
  void SetCount(int count) { count_ = count; }

  /// Waits kReEnableSeconds of game time, then lets the button be pressed again if pieces
  /// remain; ends a frame later.
  engine::Routine ReEnable();
  /// Hook for an effect when the bar gains a piece of this button's kind; none yet.
  void ItemFly() {}

  /// Makes the button pressable exactly when pieces remain, unless a press has locked it.
  void UpdateInteractable();

  /// The picture that shows the item; without one, the image on the button's own object.
  void set_icon(engine::Image* icon) { icon_ = icon; }
  engine::Button* button() const { return button_.Get(); }

  /// Hides the object (the bar shows filled buttons only) and binds the press.
  void Awake() override;

 private:
  void OnPress();

  bool can_use_ = false;
  std::shared_ptr<const ItemPickupSo> item_;
  engine::Handle<engine::Button> button_;
  int count_ = 0;

  engine::Handle<engine::Image> icon_;
  /// Set by a press until ReEnable has waited out the pause.
  bool locked_ = false;
};

}  // namespace game
