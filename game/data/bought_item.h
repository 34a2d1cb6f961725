/*
 * Pairs a shared, read-only item definition with a changeable count.
 */
#pragma once

#include <memory>

#include "game/data/item_pickup_so.h"

namespace game {

/// One power-up kind the player holds, with how many pieces.
class BoughtItem {
 public:
  BoughtItem(std::shared_ptr<const ItemPickupSo> item, int count)
      : character_(std::move(item)), count_(count) {}

  // The reference follows a later SetCharacter; copy the pointer to keep the present definition.
  const std::shared_ptr<const ItemPickupSo>& Character() const { return character_; }
  void SetCharacter(std::shared_ptr<const ItemPickupSo> item) { character_ = std::move(item); }
  int Count() const { return count_; }
  void SetCount(int count) { count_ = count; }
  // Only exactly zero counts as used up.
  bool IsUsedUp() const { return count_ == 0; }

 private:
  std::shared_ptr<const ItemPickupSo> character_;
  int count_;
};

}  // namespace game
