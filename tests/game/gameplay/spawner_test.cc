#include "game/gameplay/spawner.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"
#include "field_fixture.h"
#include "game/gameplay/level.h"

namespace game::testing {
namespace {

class SpawnerTest : public FieldFixture {
 protected:
  /// A level object with a spawner and the level, wired as the scene does.
  Spawner* MakeSpawner(SpawnZone* whole, SpawnZone* precious, GoodsList common,
                       GoodsList precious_list = {}, GoodsList monsters = {}) {
    engine::GameObject* object = world_->CreateObject("Level");
    Spawner* spawner = object->AddComponent<Spawner>();
    spawner->set_common_goods_list(std::move(common));
    spawner->set_precious_goods_list(std::move(precious_list));
    spawner->set_monster_list(std::move(monsters));
    spawner->set_goods_prefab(prefab_);
    spawner->set_whole_level_zone(whole);
    spawner->set_precious_material_zone(precious);
    level_ = object->AddComponent<Level>();
    made_.push_back(object);
    made_.push_back(&whole->gameObject());
    made_.push_back(&precious->gameObject());
    return spawner;
  }
  /// Removes the level and its zones with everything placed, for the next case.
  void Clear() {
    for (const auto& object : made_) {
      if (object) world_->DestroyImmediate(object.Get());
    }
    made_.clear();
  }
  static int Children(SpawnZone* zone) {
    return static_cast<int>(zone->gameObject().children().size());
  }
  static int Monsters(const Spawner& spawner) {
    int count = 0;
    for (const auto& object : spawner.list_spawnable()) {
      count += object->GetComponent<MonsterController>() != nullptr;
    }
    return count;
  }
  SpawnZone* Field() { return MakeZone({0, -1.15f, 0}, {16.8f, 6.9f}); }
  SpawnZone* PreciousField() { return MakeZone({0, -3.1f, 0}, {16.8f, 3.0f}); }

  Level* level_ = nullptr;
  std::vector<engine::Handle<engine::GameObject>> made_;
};

TEST(SpawnerRangeTest, AListsRangeIsTheWorthOfOneOfEachEntry) {
  struct Case {
    GoodsList list;
    int min, max;
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{Def("gold_small", 300, 300)}, 300, 300},
      {{Def("gold_small", 100, 500), Def("gold_big", 200, 150)}, 300, 699},
      {{Def("gold_small", 100, 101), Def("gold_small", 100, 101)}, 200, 200},
  };
  for (const Case& c : cases) {
    int max = -1, min = -1;
    Spawner::UpdateMaxMin(c.list, max, min);
    EXPECT_EQ(min, c.min) << c.list.size();
    EXPECT_EQ(max, c.max) << c.list.size();
  }
}

TEST_F(SpawnerTest, ABudgetOfZeroLeavesTheLevelFinishedFromTheStart) {
  Spawner* spawner = MakeSpawner(Field(), PreciousField(), {Def("gold_small", 50, 100)},
                                 {Def("diamond_pink", 400, 500)});
  for (int budget : {0, -300}) {
    level_->LoadLevel(3, budget);
    EXPECT_EQ(spawner->Count(), 0);
    EXPECT_TRUE(level_->IsFinish());
  }
}

TEST_F(SpawnerTest, TheCommonPassChargesBaseValuesUntilTheBudgetIsUsedUp) {
  for (int max : {100, 500}) {
    SpawnZone* zone = Field();
    Spawner* spawner = MakeSpawner(zone, PreciousField(), {Def("gold_small", 100, max)});
    spawner->Spawn(1, 250);
    EXPECT_EQ(spawner->Count(), 3) << max;
    EXPECT_EQ(Children(zone), 3);
    EXPECT_EQ(spawner->total_score(), -50) << "charged 100 each, whatever they rolled";
    int rolled = 0;
    for (const auto& object : spawner->list_spawnable()) {
      rolled += object->GetComponent<GoodsController>()->ScoreAmount();
    }
    if (max == 100) {
      EXPECT_EQ(rolled, 300);
    } else {
      EXPECT_GT(rolled, 300);
    }
    EXPECT_FALSE(level_->IsFinish());
    Clear();
  }
}

TEST_F(SpawnerTest, ThePreciousCountIsExactUpToTheThresholdAndRandomAboveIt) {
  std::set<int> at_twelve;
  for (int level : {3, 10, 12, 12, 12, 12, 12, 12, 12, 12}) {
    SpawnZone* precious = PreciousField();
    Spawner* spawner = MakeSpawner(Field(), precious, {Def("gold_small", 100, 100)},
                                   {Def("diamond_green", 300, 300)}, {Def("mouse_run_0", 5, 5)});
    spawner->Spawn(level, 1000);
    if (level <= spawner->MinLevelSpawnMonster) {
      EXPECT_EQ(Children(precious), 3) << level;
    } else {
      at_twelve.insert(Children(precious));
    }
    Clear();
  }
  EXPECT_EQ(at_twelve, (std::set<int>{1, 2}));
}

TEST_F(SpawnerTest, MonstersComeOnlyAboveTheThreshold) {
  struct Case {
    int min_level, level;
    bool monsters;
  };
  for (const Case& c :
       {Case{10, 10, false}, Case{10, 11, true}, Case{4, 5, true}, Case{4, 4, false}}) {
    Spawner* spawner = MakeSpawner(Field(), PreciousField(), Shipped().spawn_lists.common,
                                   Shipped().spawn_lists.precious, Shipped().spawn_lists.monster);
    spawner->MinLevelSpawnMonster = c.min_level;
    spawner->Spawn(c.level, 3000);
    EXPECT_EQ(Monsters(*spawner) > 0, c.monsters) << c.min_level << "/" << c.level;
    Clear();
  }
}

TEST_F(SpawnerTest, FailedPlacementsCountInTheFirstPassesAndEndTheCommonOne) {
  // Precious: room for one of the three placements; the common pass carries on elsewhere.
  {
    SpawnZone* precious = MakeZone({-6, 3, 0}, {0.9f, 0.9f});
    SpawnZone* whole = Field();
    Spawner* spawner = MakeSpawner(whole, precious, {Def("gold_small", 100, 100)},
                                   {Def("diamond_green", 300, 300)});
    spawner->Spawn(3, 1000);
    EXPECT_EQ(Children(precious), 1);
    EXPECT_EQ(Children(whole), 7) << "1000 - 300, in pieces of 100";
    EXPECT_EQ(spawner->total_score(), 0);
    Clear();
  }
  // Monsters: room for a single mouse, which leaves no room for common goods either.
  {
    SpawnZone* whole = MakeZone({6, 3, 0}, {1.2f, 0.9f});
    Spawner* spawner = MakeSpawner(whole, PreciousField(), {Def("gold_small", 100, 100)}, {},
                                   {Def("mouse_run_0", 100, 100, "Mouse", 1, GoodsType::MOUSE)});
    spawner->Spawn(11, 1000);
    EXPECT_EQ(spawner->Count(), 1);
    EXPECT_EQ(Monsters(*spawner), 1);
    EXPECT_EQ(spawner->total_score(), 900);
    Clear();
  }
  // Common: room for one; the pass stops with budget left instead of drawing forever.
  {
    SpawnZone* whole = MakeZone({0, 3, 0}, {0.8f, 0.8f});
    Spawner* spawner = MakeSpawner(whole, PreciousField(), {Def("gold_small", 100, 100)});
    spawner->Spawn(1, 1000);
    EXPECT_EQ(spawner->Count(), 1);
    EXPECT_EQ(spawner->total_score(), 900);
  }
}

TEST_F(SpawnerTest, ThePreciousAndMonsterPassesMakeAllTheirPlacementsIntoAFullZone) {
  // A zone already filled by one object refuses every further placement. A pass that gave up
  // after its first refusal and one that makes all of its n placements leave the same empty
  // result on the field, so they are told apart by the draws they consume: n placements,
  // each an entry draw and the zone's point draws, replayed here on the same full zone.
  struct Case {
    const char* name;
    engine::Vec2 zone_size;
    std::shared_ptr<const GoodsSo> d;
    bool monster;
  };
  const Case cases[] = {
      {"precious", {0.9f, 0.9f}, Def("diamond_green", 300, 300), false},
      {"monster", {1.2f, 0.9f}, Def("mouse_run_0", 100, 100, "Mouse", 1, GoodsType::MOUSE), true},
  };
  for (const Case& c : cases) {
    SpawnZone* zone = MakeZone({-6, 3, 0}, c.zone_size);
    // The first spawner fills the zone with a single object: its budget buys exactly one.
    Spawner* filler = MakeSpawner(zone, zone, {c.d});
    filler->Spawn(1, c.d->ScoreAmount);
    ASSERT_EQ(Children(zone), 1) << c.name;

    Spawner* spawner = c.monster ? MakeSpawner(zone, PreciousField(), {}, {}, {c.d})
                                 : MakeSpawner(Field(), zone, {}, {c.d});
    const int level = c.monster ? spawner->MinLevelSpawnMonster + 1 : 3;
    engine::Random::Seed(5);
    spawner->Spawn(level, 9 * c.d->ScoreAmount);
    const int after_fill = engine::Random::Range(0, 1'000'000);
    EXPECT_EQ(Children(zone), 1) << c.name;

    engine::Random::Seed(5);
    int n = 0;
    if (c.monster) {
      engine::Random::Range(0, 0);  // the precious pass's value draw, over an empty list
      engine::Random::Range(c.d->ScoreAmount, c.d->ScoreAmount);
      n = engine::Random::Range(1, 9);
    } else {
      engine::Random::Range(c.d->ScoreAmount, c.d->ScoreAmount);
      n = 9;
    }
    ASSERT_GT(n, 1) << "a single placement cannot tell a stop from a count";
    const float r =
        engine::SpriteLibrary::Of(*world_).Get(c.d->Icon)->local_bounds().extents.Length();
    for (int i = 0; i < n; ++i) {
      engine::Random::Range(0, 1);
      ASSERT_EQ(zone->SpawnPoint(r), engine::Vec3(0, 0, 0)) << c.name << " zone not full";
    }
    EXPECT_EQ(after_fill, engine::Random::Range(0, 1'000'000)) << c.name << ": " << n;
    Clear();
  }
}

TEST_F(SpawnerTest, AHugeBudgetFillsTheFieldAndStops) {
  // Level 30 runs all three passes into a full field: a budget several times what the field
  // holds (a level-30 field takes about 44,000) ends with budget left. The precious and
  // monster passes make all their placements, full field or not, so the budget is kept to
  // what a few hundred placements cover.
  for (int level : {30}) {
    SpawnZone* whole = Field();
    SpawnZone* precious = PreciousField();
    Spawner* spawner = MakeSpawner(whole, precious, Shipped().spawn_lists.common,
                                   Shipped().spawn_lists.precious, Shipped().spawn_lists.monster);
    spawner->Spawn(level, 200'000);
    EXPECT_GT(spawner->Count(), 30) << level;
    EXPECT_LT(spawner->Count(), 400) << level;
    EXPECT_GT(spawner->total_score(), 100'000) << level;
    // Nothing placed overlaps anything placed before it.
    std::vector<engine::Bounds> boxes;
    for (const auto& placed : spawner->list_spawnable()) {
      boxes.push_back(placed->GetComponent<engine::PolygonCollider2D>()->bounds());
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(boxes[i].Intersects(boxes[j])) << i << " " << j;
      }
    }
    Clear();
  }
}

TEST_F(SpawnerTest, OnePlacementDrawsTheEntryThenThePointThenTheValue) {
  SpawnZone* zone = MakeZone({1, -1, 0}, {6, 4});
  const auto gold = Def("gold_small", 50, 101);
  const auto rock = Def("rock_small", 60, 61);
  Spawner* spawner = MakeSpawner(zone, PreciousField(), {gold, rock});
  engine::Random::Seed(21);
  spawner->Spawn(1, 1);

  engine::Random::Seed(21);
  const int index = engine::Random::Range(0, 2);
  const auto& d = index == 0 ? gold : rock;
  const float r = engine::SpriteLibrary::Of(*world_).Get(d->Icon)->local_bounds().extents.Length();
  const float x = engine::Random::Range(-3 + r, 3 - r);
  const float y = engine::Random::Range(-2 + r, 2 - r);
  const int value = d->MaxAmount > d->ScoreAmount
                        ? engine::Random::Range(d->ScoreAmount, d->MaxAmount)
                        : d->ScoreAmount;
  ASSERT_EQ(spawner->Count(), 1);
  const engine::GameObject* object = spawner->list_spawnable()[0].Get();
  EXPECT_EQ(object->transform().Position(), engine::Vec3(x + 1, y - 1, 0));
  EXPECT_EQ(object->GetComponent<GoodsController>()->ScoreAmount(), value);
  EXPECT_EQ(object->GetComponent<GoodsController>()->character(), d);
}

TEST_F(SpawnerTest, TheCountDropsWhenAThingDiesNotWhileItIsDragged) {
  Spawner* spawner = MakeSpawner(Field(), PreciousField(), {Def("gold_small", 100, 100)});
  spawner->Spawn(1, 300);
  ASSERT_EQ(spawner->Count(), 3);
  Frame();
  auto victim = [&](int i) {
    return spawner->list_spawnable()[i]->GetComponent<GoodsController>();
  };
  engine::GameObject* claw_object = world_->CreateObject("Claw");
  ClawLike* claw = claw_object->AddComponent<ClawLike>(Hook::MyName);
  ClawLike* bomb = world_->CreateObject("Bomb")->AddComponent<ClawLike>(Bomb::MyName);

  victim(0)->DragAway(claw_object->transform());
  EXPECT_EQ(spawner->Count(), 3);
  victim(0)->Death(*claw);
  EXPECT_EQ(spawner->Count(), 2);
  victim(0)->Death(*bomb);
  EXPECT_EQ(spawner->Count(), 1);
  engine::GameObject* stranger = world_->CreateObject("Stranger");
  spawner->OnSpawnableDestroy(*stranger);
  EXPECT_EQ(spawner->Count(), 1);
  EXPECT_FALSE(level_->IsFinish());
  victim(0)->Death(*claw);
  EXPECT_TRUE(level_->IsFinish());
}

}  // namespace
}  // namespace game::testing
