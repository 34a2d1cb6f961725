/*
 * Puts goods into a small world and follows them from creation to removal: what a definition sets
 * up, which contacts attach, how blinking is timed, how a dragged thing hangs and how it dies.
 * Make builds a thing from a Def and MakeClaw adds something that can grab or kill it. Time passes
 * only when a test calls Frame or RunFor, so contacts and animator values are read after such a
 * call. Attach events collect in attaches_ as pairs of claw and thing, and SpawnerLog records what
 * the spawner is told.
 */
#include "game/gameplay/goods_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "field_fixture.h"
#include "game/gameplay/goods_state.h"

namespace game::testing {
namespace {

class GoodsControllerTest : public FieldFixture {};

TEST_F(GoodsControllerTest, ADefinitionGivesPictureSizeOutlineTagAndKind) {
  auto* goods = Make(Def("rock_big", 30, 61, "Rock", 1.5f, GoodsType::ROCK_HUGE), {1, -2, 0});
  engine::GameObject& object = goods->gameObject();
  EXPECT_EQ(object.GetComponent<engine::SpriteRenderer>()->sprite()->name(), "rock_big");
  // The definition's scale goes to x and y only; z becomes 0, not 1.
  EXPECT_EQ(object.transform().LocalScale(), engine::Vec3(1.5f, 1.5f, 0));
  auto* collider = object.GetComponent<engine::PolygonCollider2D>();
  EXPECT_TRUE(collider->isTrigger());
  EXPECT_GE(collider->GetPath(0).size(), 3u);
  // The outline follows the picture (0.94 x 0.80 units), scaled by 1.5.
  EXPECT_NEAR(collider->bounds().size().x, 0.94f * 1.5f, 0.1f);
  EXPECT_EQ(object.tag(), "Rock");
  EXPECT_EQ(object.layer(), 8);
  EXPECT_EQ(goods->Id(), static_cast<int>(GoodsType::ROCK_HUGE));
  EXPECT_EQ(goods->Tag(), "Rock");
  EXPECT_EQ(goods->Position(), engine::Vec3(1, -2, 0));
}

TEST_F(GoodsControllerTest, AnEmptyTagLeavesTheTemplatesTag) {
  auto* goods = Make(Def("bone", 7, 8, ""), {0, 0, 0});
  EXPECT_EQ(goods->gameObject().tag(), "Untagged");
}

TEST_F(GoodsControllerTest, TheValueRollHasAnExclusiveUpperBound) {
  struct Case {
    int score, max, low, high;
  };
  // The roll runs from score up to, but not including, max: 50/53 gives 50, 51 or 52, and 100/101
  // only 100. When max is equal to or below score, as in 60/60 and 80/20, the range is empty and
  // the score itself comes back.
  for (const Case& c : {Case{100, 101, 100, 100}, Case{80, 20, 80, 80}, Case{60, 60, 60, 60},
                        Case{50, 53, 50, 52}}) {
    std::set<int> seen;
    // Both ends of the range have to turn up. With three equally likely values, a given end stays
    // unseen in 40 rolls about once in eleven million.
    for (int i = 0; i < 40; ++i) {
      auto* goods = Make(Def("gold_small", c.score, c.max), {0, 0, 0});
      seen.insert(goods->ScoreAmount());
      world_->DestroyImmediate(&goods->gameObject());
    }
    EXPECT_EQ(*seen.begin(), c.low) << c.score << "/" << c.max;
    EXPECT_EQ(*seen.rbegin(), c.high) << c.score << "/" << c.max;
  }
}

TEST_F(GoodsControllerTest, TwoGoodsTouchedInOneStepAttachOnlyTheFirst) {
  auto* first = Make(Def("gold_small", 50, 50), {0, 0, 0});
  auto* second = Make(Def("gold_small", 50, 50), {0.1f, 0, 0});
  Frame();
  // Midway between the two things, so that the claw overlaps both in the same step.
  ClawLike* claw = MakeClaw({0.05f, 0, 0});
  Frame(0.05f);
  // Both things offer themselves, but the claw takes one; the refused one must not raise an attach
  // event.
  EXPECT_EQ(claw->offers, 2);
  ASSERT_EQ(attaches_.size(), 1u);
  EXPECT_EQ(attaches_[0].first, claw);
  EXPECT_EQ(attaches_[0].second, claw->Target());
  // Which of the two is offered first depends on the order of the contacts, so either may win.
  EXPECT_TRUE(claw->Target() == first || claw->Target() == second);
}

TEST_F(GoodsControllerTest, ARefusedOfferRaisesNothing) {
  Make(Def("gold_small", 50, 50), {0, 0, 0});
  Frame();
  ClawLike* claw = MakeClaw({0, 0, 0});
  claw->refuse_all = true;
  Frame(0.05f);
  // The count proves that the contact took place, so the empty list below means a refusal and not
  // a miss.
  EXPECT_EQ(claw->offers, 1);
  EXPECT_TRUE(attaches_.empty());
}

TEST_F(GoodsControllerTest, ContactsWithoutAnAttackerAreIgnored) {
  auto* goods = Make(Def("gold_small", 50, 50), {0, 0, 0});
  MakeBlock({0, 0, 0}, {1, 1});
  Frame(0.05f);
  EXPECT_TRUE(attaches_.empty());
  EXPECT_FALSE(goods->destroying());
}

TEST_F(GoodsControllerTest, GoodsBlinkOneOrTwoSecondsThenRestTwoToFour) {
  engine::Random::Seed(7);
  auto* goods = Make(Def("gold_medium", 150, 150), {0, 0, 0});
  auto* animator = goods->gameObject().GetComponent<engine::Animator>();
  Frame();
  EXPECT_EQ(goods->state(), GoodState::RUN_OR_BLINK);
  EXPECT_EQ(animator->GetInteger("State"), GoodState::RUN_OR_BLINK);
  // Phase lengths in frames of 1/60 s; every wait lasts whole seconds plus at most a frame.
  // Each length that occurs is kept, so a fixed timing (always the same wait) fails too.
  std::set<long> blink_seconds;
  std::set<long> rest_seconds;
  int state = goods->state();
  int frames = 0;
  int phases = 0;
  // 7200 frames are 120 s of game time.
  for (int i = 0; i < 60 * 120; ++i) {
    Frame();
    ++frames;
    if (goods->state() == state) continue;
    const float seconds = frames / 60.0f;
    // The first blink was already under way when counting began, so its length is not judged.
    if (phases > 0 || state != GoodState::RUN_OR_BLINK) {
      const float low = state == GoodState::RUN_OR_BLINK ? 1 : 2;
      const float high = state == GoodState::RUN_OR_BLINK ? 2 : 4;
      // The lower margin covers one frame (0.017 s), the upper one three.
      EXPECT_GE(seconds, low - 0.02f) << "state " << state;
      EXPECT_LE(seconds, high + 0.05f) << "state " << state;
      (state == GoodState::RUN_OR_BLINK ? blink_seconds : rest_seconds)
          .insert(std::lround(seconds));
    }
    EXPECT_EQ(animator->GetInteger("State"), goods->state());
    state = goods->state();
    frames = 0;
    ++phases;
  }
  // Even the longest blink and rest together take about 6 s, which gives some 40 changes in 120 s,
  // so 30 is reached whatever is rolled.
  EXPECT_GE(phases, 30);
  EXPECT_EQ(blink_seconds, (std::set<long>{1, 2}));
  EXPECT_EQ(rest_seconds, (std::set<long>{2, 3, 4}));
}

TEST_F(GoodsControllerTest, DraggedGoodsHangAThirdOfTheirHeightBelowTheClawAndTilt) {
  struct Case {
    float rod_degrees;
    float after_one;
    float settled;
  };
  // The tilt is 40 times the sine of half the rod's angle. 290 degrees has to count as -70: half
  // of 290 is 145, whose sine is positive and would tilt the thing to the wrong side.
  const float tilt70 = 40 * std::sin(35 * engine::kDegToRad);  // 22.94
  for (const Case& c : {Case{0, 0, 0}, Case{70, tilt70 / 2, tilt70},
                        Case{-70, -tilt70 / 2, -tilt70}, Case{290, -tilt70 / 2, -tilt70}}) {
    engine::GameObject* rod = world_->CreateObject("Rod");
    rod->transform().SetPosition({0, 3, 0});
    rod->transform().SetRotation(c.rod_degrees);
    engine::GameObject* claw = world_->CreateObject("Claw", rod);
    // Placed after the rod has turned, so the claw is at (2, -1) in the world for each angle.
    claw->transform().SetPosition({2, -1, 0});
    auto* goods = Make(Def("gold_big", 500, 500), {5, -4, 0.5f});
    const float height =
        goods->gameObject().GetComponent<engine::PolygonCollider2D>()->bounds().size().y;

    goods->DragAway(claw->transform());
    // One call covers half of the way from upright, 11.47 degrees for a rod at 70; the 30 further
    // calls bring it to the full tilt.
    EXPECT_NEAR(goods->transform().Rotation(), c.after_one, 0.01f) << c.rod_degrees;
    for (int i = 0; i < 30; ++i) goods->DragAway(claw->transform());
    EXPECT_NEAR(goods->transform().Rotation(), c.settled, 0.01f) << c.rod_degrees;
    const engine::Vec3 at = goods->transform().Position();
    // Measured again because tilting changes the height of the bounds, and the hanging distance is
    // a third of the present height.
    const float now_height =
        goods->gameObject().GetComponent<engine::PolygonCollider2D>()->bounds().size().y;
    EXPECT_NEAR(at.x, 2, 1e-4f);
    EXPECT_NEAR(at.y, -1 - now_height / 3, 1e-4f);
    // Dragging moves x and y only; the thing keeps its own depth.
    EXPECT_FLOAT_EQ(at.z, 0.5f);
    if (c.rod_degrees == 0) {
      EXPECT_NEAR(now_height, height, 1e-4f);
    }
    world_->DestroyImmediate(&goods->gameObject());
    world_->DestroyImmediate(rod);
  }
}

TEST_F(GoodsControllerTest, TheClawsDeathRemovesAtOnceAndTellsTheSpawner) {
  auto* log = world_->CreateObject("Spawner")->AddComponent<SpawnerLog>();
  auto* goods = Make(Def("gold_small", 50, 50), {0, 0, 0}, log);
  // A handle turns false once its object is gone, so it can still be tested after the removal,
  // when a plain pointer would dangle.
  engine::Handle<engine::GameObject> object = &goods->gameObject();
  Frame();
  // Far from the thing, so that no contact interferes and the direct call to Death is the only
  // cause.
  ClawLike* claw = MakeClaw({5, 5, 0});
  goods->Death(*claw);
  ASSERT_EQ(log->told.size(), 1u);
  EXPECT_EQ(log->told[0], object.Get());
  Frame();
  EXPECT_FALSE(object);
}

TEST_F(GoodsControllerTest, BombedGoodsExplodeUntilTheirWaitEndsPlusAShortMoment) {
  auto* log = world_->CreateObject("Spawner")->AddComponent<SpawnerLog>();
  auto* goods = Make(Def("gold_small", 50, 50), {0, 0, 0}, log);
  engine::Handle<engine::GameObject> object = &goods->gameObject();
  auto* animator = goods->gameObject().GetComponent<engine::Animator>();
  RunFor(0.5f);
  // The name passed here is what makes this killer a bomb, and so the death an explosion instead
  // of a removal at once.
  ClawLike* bomb = MakeClaw({5, 5, 0}, {0.4f, 0.4f}, Bomb::MyName);
  goods->Death(*bomb);
  EXPECT_EQ(log->told.size(), 1u) << "the spawner forgets it at the moment of the hit";
  EXPECT_EQ(goods->state(), GoodState::EXPLODE);
  Frame();
  EXPECT_EQ(animator->current_state(), "explode");

  // It was half a second into a 1 or 2 s blink: it goes 0.15 s after that wait ends.
  float alive = 0;
  // The limit of 5 s ends the loop if the thing is never removed.
  while (object && alive < 5) {
    Frame();
    alive += 1.0f / 60;
  }
  EXPECT_FALSE(object);
  // With 0.5 s already spent, a 1 s blink leaves 0.5 + 0.15 = 0.65 s and a 2 s blink 1.65 s; 0.05
  // s is the margin on both sides.
  EXPECT_GE(alive, 0.5f + 0.15f - 0.05f);
  EXPECT_LE(alive, 1.5f + 0.15f + 0.05f);
  // The removal at the end must not tell the spawner a second time.
  EXPECT_EQ(log->told.size(), 1u);
}

TEST_F(GoodsControllerTest, AnExplodingThingCannotBeGrabbedAgain) {
  auto* goods = Make(Def("gold_small", 50, 50), {0, 0, 0});
  Frame();
  ClawLike* bomb = MakeClaw({5, 5, 0}, {0.4f, 0.4f}, Bomb::MyName);
  goods->Death(*bomb);
  ClawLike* claw = MakeClaw({0, 0, 0});
  // Shorter than the 0.15 s an explosion lasts at the least, so the thing is still there and it is
  // the explosion that prevents the offer.
  Frame(0.05f);
  EXPECT_EQ(claw->offers, 0);
  EXPECT_TRUE(attaches_.empty());
}

}  // namespace
}  // namespace game::testing
