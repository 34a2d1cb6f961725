/*
 * Checks how a catch turns into points and a class, how gift bags draw their gift, how the seconds
 * left become a bonus, and when a level counts as won. The tests hand the Document a FakeVictim
 * with a tag and an amount, then read back the value, class and gift. SetScoreAmount() just values
 * the catch; the running total moves when UpdateScore() adds it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "tests/game/data/document_fixture.h"

namespace game {
namespace {

using testing::FakeVictim;
using testing::Item;

class ScoringTest : public testing::DocumentFixture {
 protected:
  ScoringTest() : DocumentFixture(/*with_store=*/false) { document_->Init(); }
  // The price of 0 keeps the running total out of the picture.
  void Hold(ItemPickupType type) { document_->BuyPickupItem(Item(type), 0, 1); }
};

TEST_F(ScoringTest, CatchesAreValuedByTagPowerUpsAndClass) {
  struct Case {
    const char* tag;
    int amount;
    std::vector<ItemPickupType> held;
    int score;
    ScoreAmountType type;
  };
  using enum ItemPickupType;
  // The class follows from the value after the power-ups: LOW up to 150, NORMAL up to 400, HIGH
  // from 401. ROCK_BOOK triples a rock, 60 to 180, and DIAMOND adds 100 to a gem, 350 to 450, so
  // both move up a class. Tags must match exactly, including case and trailing spaces.
  const Case cases[] = {
      {"Gold", 150, {}, 150, ScoreAmountType::LOW},
      {"Gold", 151, {}, 151, ScoreAmountType::NORMAL},
      {"Gold", 400, {}, 400, ScoreAmountType::NORMAL},
      {"Gold", 401, {}, 401, ScoreAmountType::HIGH},
      {"", 20, {ROCK_BOOK, DIAMOND}, 20, ScoreAmountType::LOW},
      {"Rock", 60, {}, 60, ScoreAmountType::LOW},
      {"Rock", 60, {ROCK_BOOK}, 180, ScoreAmountType::NORMAL},
      {"rock", 60, {ROCK_BOOK}, 60, ScoreAmountType::LOW},
      {"Rock ", 60, {ROCK_BOOK}, 60, ScoreAmountType::LOW},
      {"DiamondViolet", 350, {}, 350, ScoreAmountType::NORMAL},
      {"DiamondViolet", 350, {DIAMOND}, 450, ScoreAmountType::HIGH},
      {"DiamondGold", 50, {DIAMOND}, 150, ScoreAmountType::LOW},
      {"DiamondYellow", 300, {DIAMOND, ROCK_BOOK}, 400, ScoreAmountType::NORMAL},
      {"Rock", 60, {DIAMOND}, 60, ScoreAmountType::LOW},
  };
  for (const Case& c : cases) {
    document_->Init();  // empties the held table
    for (ItemPickupType type : c.held) Hold(type);
    // Plants a gift that the catch has to reset.
    document_->SetGift(GIFT_TYPE::POWER);
    document_->SetScoreAmount(FakeVictim(c.tag, c.amount));
    EXPECT_EQ(document_->ScoreAmount(), c.score) << c.tag << " " << c.amount;
    EXPECT_EQ(document_->AmountType(), c.type) << c.tag << " " << c.amount;
    EXPECT_EQ(document_->Gift(), GIFT_TYPE::NONE) << "only gift bags give gifts";
  }
}

TEST_F(ScoringTest, GiftBagsDrawEveryGiftAndScoreWithinTheirRanges) {
  for (const bool clover : {false, true}) {
    document_->Init();
    if (clover) Hold(ItemPickupType::CLOVER);
    // A score gift lies between 50 and this value, both included.
    const int top = clover ? 399 : 149;
    std::map<GIFT_TYPE, int> gifts;
    std::set<int> score_gifts;
    for (int i = 0; i < 4000; ++i) {
      document_->SetScoreAmount(FakeVictim("Gold", 999));  // a previous catch to forget
      document_->SetScoreAmount(FakeVictim("GiftBag", 77));
      ++gifts[document_->Gift()];
      if (document_->Gift() == GIFT_TYPE::SCORE_FLY) {
        score_gifts.insert(document_->ScoreAmount());
      } else {
        ASSERT_EQ(document_->ScoreAmount(), 77) << "an item gift keeps the bag's own value";
      }
    }
    EXPECT_EQ(gifts.size(), 4u);
    // An even draw gives about 1000 of the 4000 to each of the four gifts, so 800 leaves room for
    // chance.
    for (const auto& [gift, count] : gifts) EXPECT_GT(count, 800) << ToString(gift);
    EXPECT_EQ(*score_gifts.begin(), 50);
    EXPECT_EQ(*score_gifts.rbegin(), top) << "the top of the range is drawn, never one above";
  }
}

TEST_F(ScoringTest, TimeRewardAddsTheWholeSecondsLeft) {
  struct Case {
    float counter;
    int bonus;
  };
  // The fraction is cut off, never rounded up: 12.9 seconds give 12 points.
  const Case cases[] = {{12.9f, 12}, {-0.01f, 0}, {0.99f, 0}, {61, 61}};
  for (const Case& c : cases) {
    document_->SetTotalScore(500);
    document_->timer().SetCounter(c.counter);
    document_->TimeReward(1.0f);
    EXPECT_EQ(document_->TimeScore, c.bonus) << c.counter;
    EXPECT_EQ(document_->TotalScore(), 500 + c.bonus);
    // The bonus must reach the progress record too, since that is what a later save writes.
    EXPECT_EQ(document_->operation_data().TotalScore, 500 + c.bonus);
  }
}

TEST_F(ScoringTest, VictoryAndUpdateScoreWorkOnTheRunningTotal) {
  document_->SetTagetScore(800);
  document_->SetTotalScore(600);
  document_->SetScoreAmount(FakeVictim("Gold", 200));
  // The catch of 200 is valued but not yet added, so the total is still 600 against a target of
  // 800.
  EXPECT_FALSE(document_->IsVictory());
  document_->UpdateScore();
  EXPECT_EQ(document_->TotalScore(), 800);
  EXPECT_TRUE(document_->IsVictory()) << "reaching the target exactly wins";
}

}  // namespace
}  // namespace game
