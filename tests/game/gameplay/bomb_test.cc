#include "game/gameplay/bomb.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "field_fixture.h"
#include "game/gameplay/goods_state.h"
#include "game/gameplay/waypoint.h"

namespace game::testing {
namespace {

class BombTest : public FieldFixture {
 protected:
  Waypoint* MakeWaypoint(engine::Vec3 at) {
    engine::GameObject* object = world_->CreateObject("Waypoint");
    object->transform().SetPosition(at);
    object->AddComponent<engine::SpriteRenderer>(engine::SpriteLibrary::Of(*world_).Get("sparkle"));
    return object->AddComponent<Waypoint>();
  }
  /// A bomb as the level controller throws it: a picture and a box, then the path, then
  /// the target.
  Bomb* Throw(const std::vector<engine::Vec3>& path, IVictim* target) {
    engine::GameObject* object = world_->CreateObject("Bomb");
    object->AddComponent<engine::BoxCollider2D>()->set_size({0.5f, 0.5f});
    Bomb* bomb = object->AddComponent<Bomb>();
    for (const engine::Vec3& at : path) bomb->Waypoints.push_back(MakeWaypoint(at));
    bomb->SetTarget(target);
    return bomb;
  }
};

TEST_F(BombTest, AWaypointHidesItsMarkerInPlay) {
  Waypoint* waypoint = MakeWaypoint({0, 0, 0});
  auto* renderer = waypoint->gameObject().GetComponent<engine::SpriteRenderer>();
  EXPECT_TRUE(renderer->enabled());
  Frame();
  EXPECT_FALSE(renderer->enabled());
}

TEST_F(BombTest, TheBombFliesHalfASecondALegThenAtTheVictimAndKillsOnlyIt) {
  auto* log = world_->CreateObject("Spawner")->AddComponent<SpawnerLog>();
  // One goods object lies on the second leg; the target hangs below the last waypoint.
  GoodsController* bystander = Make(Def("gold_small", 50, 50), {-2, 2, 0}, log);
  GoodsController* target = Make(Def("gold_medium", 150, 150), {4, -3, 0}, log);
  engine::Handle<engine::GameObject> target_object = &target->gameObject();
  Frame();
  Bomb* bomb = Throw({{-6, 2, 0}, {2, 2, 0}, {4, 2, 0}}, target);
  EXPECT_EQ(bomb->Name(), "Bomb");
  EXPECT_EQ(bomb->Target(), target);

  float flown = 0;
  bool passed_bystander = false;
  while (target->state() != GoodState::EXPLODE && flown < 3) {
    Frame();
    flown += 1.0f / 60;
    if (bomb->transform().Position().x > -1.5f) passed_bystander = true;
    if (flown < 0.5f) {
      EXPECT_EQ(bomb->current_pos(), 0);
    }
    if (bomb->current_pos() < 1) {
      EXPECT_LT(flown, 0.5f + 0.05f);
    }
  }
  EXPECT_TRUE(passed_bystander);
  EXPECT_EQ(target->state(), GoodState::EXPLODE);
  // Three legs of half a second, the last 5 units long, ending when the boxes touch (about
  // 0.55 units before the victim's position).
  EXPECT_GE(flown, 1.0f + 0.5f * (5 - 0.6f) / 5) << "three legs of half a second each";
  EXPECT_LE(flown, 1.5f + 0.2f);
  EXPECT_EQ(bomb->current_pos(), 2);
  EXPECT_EQ(bomb->Target(), nullptr);
  EXPECT_EQ(log->told, (std::vector<engine::GameObject*>{target_object.Get()}));
  EXPECT_NE(bystander->state(), GoodState::EXPLODE);
  EXPECT_FALSE(bystander->destroying());
  // The bystander's offer was accepted and reported like any bomb contact.
  size_t bomb_attaches = 0;
  for (const auto& [attacker, victim] : attaches_) bomb_attaches += attacker == bomb;
  EXPECT_EQ(bomb_attaches, 2u);

  // It stays where it hit for half a second, then goes.
  engine::Handle<engine::GameObject> bomb_object = &bomb->gameObject();
  const engine::Vec3 hit = bomb->transform().Position();
  RunFor(0.45f);
  ASSERT_TRUE(bomb_object);
  EXPECT_EQ(bomb->transform().Position(), hit);
  RunFor(0.1f);
  EXPECT_FALSE(bomb_object);
}

TEST_F(BombTest, TwoContactsWithTheTargetKillItOnce) {
  auto* log = world_->CreateObject("Spawner")->AddComponent<SpawnerLog>();
  GoodsController* target = Make(Def("gold_small", 50, 50), {0, 0, 0}, log);
  // A second collider on the target's object makes a second contact in the same step.
  auto* extra = target->gameObject().AddComponent<engine::BoxCollider2D>();
  extra->set_size({0.3f, 0.3f});
  extra->set_isTrigger(true);
  Frame();
  Bomb* bomb = Throw({{5, 0, 0}, {0, 0, 0}}, target);
  for (int i = 0; i < 60 && bomb->Target() != nullptr; ++i) Frame();
  EXPECT_EQ(bomb->Target(), nullptr);
  EXPECT_EQ(log->told.size(), 1u);
  EXPECT_EQ(target->state(), GoodState::EXPLODE);
  IVictim& victim = *target;
  EXPECT_TRUE(bomb->OnAttach(victim)) << "a later offer is still accepted";
  Frame(0.05f);
  EXPECT_EQ(log->told.size(), 1u);
}

TEST_F(BombTest, ABombWithoutATargetStaysAtTheFirstWaypoint) {
  Bomb* bomb = Throw({{-3, 1, 0}, {3, 1, 0}}, nullptr);
  engine::Handle<engine::GameObject> object = &bomb->gameObject();
  RunFor(2);
  ASSERT_TRUE(object);
  EXPECT_EQ(bomb->transform().Position(), engine::Vec3(-3, 1, 0));
}

TEST_F(BombTest, ABombRetakesTheVictimsPositionWhenItMoved) {
  GoodsController* target = Make(Def("gold_small", 50, 50), {6, -3, 0});
  Frame();
  Throw({{-6, 3, 0}, {-5, 3, 0}}, target);
  RunFor(0.6f);  // first leg done, now flying at the victim's old place
  target->transform().SetPosition({-5, -3, 0});
  RunFor(1.2f);
  EXPECT_EQ(target->state(), GoodState::EXPLODE);
}

}  // namespace
}  // namespace game::testing
