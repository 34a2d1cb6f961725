/*
 * Exercises the items a player holds, from buying and using them to clearing and restoring them,
 * and the shop offers that sell them. The tests drive the fixture's Document, whose store lies in
 * a temporary folder, so Restart() can show what outlives a run. The Document keeps one record
 * with a count per held kind, and effects such as the hook speed follow from a record being
 * present. Bombs carry over: their count is mirrored in the saved progress, from which Init()
 * rebuilds the record.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "game/data/item_pickup.h"
#include "tests/game/data/document_fixture.h"

namespace game {
namespace {

using testing::Item;
using enum ItemPickupType;

class ItemsTest : public testing::DocumentFixture {
 protected:
  // The base constructor has already made the Document, but nothing is loaded until Init(). A test
  // that calls Restart() gets a new Document and has to call Init() again itself.
  ItemsTest() { document_->Init(); }
  // Returns -1 for a kind without a record, which keeps "never held" apart from "used up", where
  // the count is 0.
  int HeldCount(ItemPickupType type) const {
    const BoughtItem* held = document_->FindHeld(type);
    return held ? held->Count() : -1;
  }
  std::vector<ItemPickupType> HeldKinds() const {
    std::vector<ItemPickupType> kinds;
    for (const BoughtItem& item : document_->BuyItems()) kinds.push_back(item.Character()->Type);
    return kinds;
  }
};

TEST_F(ItemsTest, BuyingAddsToOneRecordPerKindAndPaysFromTheTotal) {
  // The first purchase takes 300 from 200 and leaves -100; the other two are free. The CLOCK
  // counts 1 and 2 merge into 3, and the record keeps its place ahead of POWER.
  document_->SetTotalScore(200);
  document_->BuyPickupItem(Item(CLOCK), 300, 1);
  document_->BuyPickupItem(Item(POWER), 0, 1);
  document_->BuyPickupItem(Item(CLOCK), 0, 2);
  EXPECT_EQ(HeldCount(CLOCK), 3);
  EXPECT_EQ(HeldKinds(), (std::vector<ItemPickupType>{CLOCK, POWER})) << "order of addition";
  EXPECT_EQ(document_->TotalScore(), -100) << "no lower bound";
}

TEST_F(ItemsTest, AShopPriceIsCarriedIntoTheNextLevel) {
  document_->NewGame();
  document_->SetTotalScore(1000);
  document_->FinishLevel();
  // Bought between the win and the next level, as in the shop. GoNextLevel() must go on from the
  // total after the purchase, 1000 - 120 = 880, and not from the one FinishLevel() saw.
  document_->BuyPickupItem(Item(CLOVER), 120, 1);
  document_->GoNextLevel();
  EXPECT_EQ(document_->TotalScore(), 880);
}

TEST_F(ItemsTest, UsingStopsAtZeroAndTheKindStaysHeld) {
  document_->BuyPickupItem(Item(POWER), 0, 1);
  EXPECT_EQ(document_->HookSpeed(), 5.0f);
  document_->UseItemPickup(Item(POWER));
  // The first use took the count from 1 to 0; this one finds nothing left and must not make it
  // negative.
  document_->UseItemPickup(Item(POWER));
  EXPECT_EQ(HeldCount(POWER), 0);
  EXPECT_TRUE(document_->FindHeld(POWER)->IsUsedUp());
  EXPECT_EQ(document_->HookSpeed(), 5.0f) << "presence counts, not the count";
  EXPECT_EQ(document_->HookHeavySpeed(), 2.5f);
  document_->UseItemPickup(Item(CLOCK));  // not held: nothing happens
  EXPECT_EQ(HeldCount(CLOCK), -1);
}

TEST_F(ItemsTest, BombCountFollowsTheBombRecordAndIsStoredAtOnce) {
  document_->BuyPickupItem(Item(BOMB), 0, 1);
  document_->BuyPickupItem(Item(BOMB), 150, 1);
  EXPECT_EQ(document_->operation_data().BombCount, 2);
  // Searches the raw stored text, so the member's spelling and the JSON without spaces matter
  // here.
  EXPECT_NE(engine::Prefs::GetString("OperationSettings").find("\"BombCount\":2"),
            std::string::npos);
  EXPECT_FALSE(world_->prefs()->dirty()) << "written to disk at once";
  document_->UseItemPickup(Item(BOMB));
  EXPECT_EQ(document_->operation_data().BombCount, 1);
  EXPECT_NE(engine::Prefs::GetString("OperationSettings").find("\"BombCount\":1"),
            std::string::npos);
}

TEST_F(ItemsTest, ClearDropsOnlyTheOneLevelPowerUps) {
  for (ItemPickupType type : {BOMB, ROCK_BOOK, CLOCK, POWER, CLOVER, DIAMOND}) {
    document_->BuyPickupItem(Item(type), 0, 2);
  }
  document_->Clear();
  EXPECT_EQ(HeldKinds(), (std::vector<ItemPickupType>{BOMB}));
  EXPECT_EQ(HeldCount(BOMB), 2);
  EXPECT_EQ(document_->operation_data().BombCount, 2);
  // With the POWER record gone the hook speed falls back from 5 to 3.
  EXPECT_EQ(document_->HookSpeed(), 3.0f);
}

TEST_F(ItemsTest, BombsSurviveANewGameAndComeBackAtTheNextStart) {
  document_->BuyPickupItem(Item(BOMB), 0, 3);
  document_->NewGame();
  EXPECT_EQ(HeldCount(BOMB), 3);
  EXPECT_EQ(document_->operation_data().BombCount, 3);

  Restart();
  EXPECT_EQ(HeldCount(BOMB), -1) << "nothing held before Init";
  document_->Init();
  EXPECT_EQ(HeldCount(BOMB), 3);
  EXPECT_EQ(document_->operation_data().BombCount, 3);
  EXPECT_EQ(document_->Level(), 1);
}

TEST_F(ItemsTest, RestoringBombsWithoutABombDefinitionIsReportedNotACrash) {
  document_->BuyPickupItem(Item(BOMB), 0, 1);
  Restart();
  // Has to come after Restart(), which fills PickupSos, and before Init(), which needs the BOMB
  // definition to rebuild the record.
  document_->PickupSos.clear();
  engine::LogCapture log;
  document_->Init();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "no BOMB definition"));
  EXPECT_TRUE(document_->BuyItems().empty());
  EXPECT_EQ(document_->operation_data().BombCount, 1) << "the saved count is kept";
}

TEST_F(ItemsTest, ShopOffersRollTheirPriceOnEveryAssignment) {
  ItemPickup* offer = world_->CreateObject("Offer")->AddComponent<ItemPickup>();
  // A copy, because the shipped definition is shared and const.
  ItemPickupSo fixed = *Item(CLOCK);
  fixed.MinPrice = 10;
  // The upper bound is exclusive: 10 to 11 leaves 10 as the one possible price, and the empty
  // range 10 to 10 must give 10 as well.
  for (const int max : {10, 11}) {
    fixed.MaxPrice = max;
    offer->SetCharacter(std::make_shared<const ItemPickupSo>(fixed));
    EXPECT_EQ(offer->Price(), 10);
  }
  const auto diamond = Item(DIAMOND);
  std::set<int> prices;
  for (int i = 0; i < 50; ++i) {
    offer->SetCharacter(diamond);
    ASSERT_GE(offer->Price(), diamond->MinPrice);
    ASSERT_LT(offer->Price(), diamond->MaxPrice);
    prices.insert(offer->Price());
  }
  EXPECT_GT(prices.size(), 1u) << "each assignment draws anew";
  EXPECT_EQ(offer->Name(), diamond->Name);
  EXPECT_EQ(offer->Icon(), diamond->Icon);
  EXPECT_EQ(offer->Type(), DIAMOND);
}

TEST_F(ItemsTest, AnOfferShowsThePictureOfTheItemItSells) {
  engine::GameObject* object = world_->CreateObject("Offer");
  auto* image = object->AddComponent<engine::Image>();
  ItemPickup* offer = object->AddComponent<ItemPickup>();
  const auto clock = Item(CLOCK);
  // Registers a sprite under the clock's icon name, the name by which the offer must find its
  // picture.
  engine::SpriteLibrary::Of(*world_).Add(std::make_shared<engine::Sprite>(
      clock->Icon, nullptr, SDL_Rect{0, 0, 8, 8}, engine::Vec2{0.5f, 0.5f}, 100.0f));
  offer->SetCharacter(clock);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name(), clock->Icon);

  // An item without a picture leaves no stale one behind.
  ItemPickupSo bare = *clock;
  bare.Icon.clear();
  offer->SetCharacter(std::make_shared<const ItemPickupSo>(bare));
  EXPECT_EQ(image->sprite(), nullptr);
}

}  // namespace
}  // namespace game
