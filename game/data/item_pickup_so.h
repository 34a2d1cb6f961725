#pragma once

#include <string>

#include "game/data/enums.h"

namespace game {

/// Definition of one kind of power-up sold in the item shop (authored data, read-only).
struct ItemPickupSo {
  /// Title in the item shop.
  std::string Name;
  ItemPickupType Type = ItemPickupType::BOMB;
  /// Picture name of a shop offer.
  std::string Icon;
  /// Picture name of the item-bar button and of a thrown bomb; empty: no item-bar button.
  std::string InventoryIcon;
  int MinPrice = 0;
  /// Exclusive upper bound of the price roll; equal bounds give MinPrice.
  int MaxPrice = 0;
  /// Usage text shown in the item shop.
  std::string Usage;
  /// Lasts one level: dropped when the next item shop opens.
  bool IsOnlyOneLevel = false;
};

}  // namespace game
