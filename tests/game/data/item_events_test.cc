/*
 * Checks that the item event records fill in their own event name, count as button clicks and, for
 * a purchase, keep the amount given; a null item will do, as no check reads it.
 */
#include "game/data/item_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

TEST(ItemEventsTest, EachRecordSetsItsOwnNameAndIsAClick) {
  struct Case {
    GameEventPtr record;
    std::string name;
  };
  const Case cases[] = {
      {std::make_shared<UseItemPickupEventArgs>(nullptr), "UseItemPickup"},
      {std::make_shared<ShopBuyItemEventArgs>(nullptr, 250), "BuyItem"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.record->Name(), c.name);
    EXPECT_TRUE(c.record->IsButtonClick()) << c.name;
  }
  EXPECT_STREQ(EventNames::BUY_ITEM, "BuyItem");
  EXPECT_EQ(ShopBuyItemEventArgs(nullptr, 250).Amount(), 250);
}

}  // namespace
}  // namespace game
