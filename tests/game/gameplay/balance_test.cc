// Fills levels 1 to 30 with the shipped goods and the budgets the document makes, in a
// field laid out like the game's, and checks that every level is fair: a handful of
// precious goods, a well-filled common field, mice only on the later levels, and always
// enough value on the field to reach the target.
#include <gtest/gtest.h>

#include <cstdio>

#include "field_fixture.h"
#include "game/core/countdown_timer.h"
#include "game/data/document.h"
#include "game/gameplay/spawner.h"

namespace game::testing {
namespace {

struct LevelFill {
  int budget = 0;
  int gap = 0;  // what the player must still score
  int precious = 0;
  int monsters = 0;
  int common = 0;
  int rocks = 0;
  int big_gold = 0;
  int bags = 0;
  int worth = 0;  // the sum of the rolled values on the field
};

class BalanceTest : public FieldFixture {
 protected:
  LevelFill Fill(int level, int budget) {
    // The view is 17.78 x 10 with the ground line at y = +2.8: the field below it, the
    // precious goods in its lower part.
    SpawnZone* whole = MakeZone({0, -1.15f, 0}, {16.8f, 6.9f});
    SpawnZone* precious = MakeZone({0, -3.1f, 0}, {16.8f, 3.0f});
    engine::GameObject* object = world_->CreateObject("Level");
    Spawner* spawner = object->AddComponent<Spawner>();
    spawner->set_common_goods_list(Shipped().spawn_lists.common);
    spawner->set_precious_goods_list(Shipped().spawn_lists.precious);
    spawner->set_monster_list(Shipped().spawn_lists.monster);
    spawner->set_goods_prefab(prefab_);
    spawner->set_whole_level_zone(whole);
    spawner->set_precious_material_zone(precious);
    spawner->Spawn(level, budget);

    LevelFill fill;
    fill.budget = budget;
    fill.precious = static_cast<int>(precious->gameObject().children().size());
    for (const auto& placed : spawner->list_spawnable()) {
      const auto* goods = placed->GetComponent<GoodsController>();
      fill.worth += goods->ScoreAmount();
      if (placed->GetComponent<MonsterController>() != nullptr) {
        ++fill.monsters;
        continue;
      }
      if (placed->parent() == &precious->gameObject()) continue;
      ++fill.common;
      const GoodsType type = goods->character()->Type;
      fill.rocks += goods->Tag() == "Rock";
      fill.big_gold += type == GoodsType::GOLD_HUGE;
      fill.bags += type == GoodsType::GIFT_BAG || type == GoodsType::DOLAR_BAG;
    }
    world_->DestroyImmediate(object);
    world_->DestroyImmediate(&whole->gameObject());
    world_->DestroyImmediate(&precious->gameObject());
    return fill;
  }
};

TEST_F(BalanceTest, LevelsOneToThirtyAreFilledFairly) {
  engine::GameObject* holder = world_->CreateObject("Document");
  holder->AddComponent<CountdownTimer>();
  holder->AddComponent<Document>();
  Document* document = Document::Instance();
  ASSERT_NE(document, nullptr);
  document->PickupSos = Shipped().items;

  int ordinary = 0, common = 0, rocks = 0, with_big_gold = 0, with_bags = 0;
  std::printf("run level budget   gap prec mice common rocks big bags worth\n");
  for (int run = 0; run < 4; ++run) {
    document->NewGame();
    for (int level = 1; level <= 30; ++level) {
      ASSERT_EQ(document->Level(), level);
      LevelFill fill = Fill(level, document->LevelScore());
      fill.gap = document->TagetScore() - document->TotalScore();
      std::printf("%3d %5d %6d %5d %4d %4d %6d %5d %3d %4d %5d\n", run, level, fill.budget,
                  fill.gap, fill.precious, fill.monsters, fill.common, fill.rocks, fill.big_gold,
                  fill.bags, fill.worth);

      if (level <= 10) {
        EXPECT_EQ(fill.monsters, 0) << level;
      }
      // The field always holds what the player needs, with room to miss some.
      if (fill.gap > 0) {
        EXPECT_GE(fill.worth, fill.gap * 5 / 4) << "level " << level;
      }
      // An ordinary level (most budgets fall here): one to three precious goods and a
      // well-filled common field.
      if (fill.budget >= 1200 && fill.budget <= 2400) {
        EXPECT_GE(fill.precious, 1) << level;
        EXPECT_LE(fill.precious, 3) << level;
        EXPECT_GE(fill.common, 5) << level;
        EXPECT_LE(fill.common, 40) << level;  // and never a flood of crumbs
      }
      EXPECT_LE(fill.precious, 6) << level;
      if (fill.budget >= 1200) {
        ++ordinary;
        common += fill.common;
        rocks += fill.rocks;
        with_big_gold += fill.big_gold > 0;
        with_bags += fill.bags > 0;
      }

      // The player just makes the target; the shop leads to the next level.
      document->SetTotalScore(std::max(document->TotalScore(), document->TagetScore()));
      document->FinishLevel();
      document->GoNextLevel();
    }
  }
  // A mix: about a quarter of the common things are rocks, and most levels have a big
  // nugget and a bag somewhere.
  std::printf("levels %d: rocks %d of %d, big gold in %d, bags in %d\n", ordinary, rocks, common,
              with_big_gold, with_bags);
  EXPECT_GE(rocks * 100, common * 15);
  EXPECT_LE(rocks * 100, common * 45);
  EXPECT_GE(with_big_gold * 2, ordinary);
  EXPECT_GE(with_bags * 3, ordinary * 2);
}

}  // namespace
}  // namespace game::testing
