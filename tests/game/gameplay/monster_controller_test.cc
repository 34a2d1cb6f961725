#include "game/gameplay/monster_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "field_fixture.h"
#include "game/gameplay/goods_state.h"

namespace game::testing {
namespace {

class MonsterControllerTest : public FieldFixture {
 protected:
  MonsterController* MakeMouse(engine::Vec3 at, ISpawner* spawner = nullptr, float scale = 1) {
    return Make<MonsterController>(Def("mouse_run_0", 2, 3, "Mouse", scale, GoodsType::MOUSE), at,
                                   spawner);
  }
};

// The sign of the x scale shows the facing: a mouse running towards larger x has -1. Facing
// overwrites x, so with a scale of 1.5 only y keeps the 1.5.
TEST_F(MonsterControllerTest, AMouseRunsFacingItsWayWhateverItsScale) {
  MonsterController* mouse = MakeMouse({0, -2, 0}, nullptr, 1.5f);
  Frame();
  EXPECT_EQ(mouse->state(), GoodState::RUN_OR_BLINK);
  EXPECT_FLOAT_EQ(mouse->gameObject().GetComponent<engine::Animator>()->speed(), 2);
  const float x0 = mouse->transform().Position().x;
  RunFor(0.5f);
  EXPECT_GT(mouse->transform().Position().x, x0 + 0.9f);
  EXPECT_EQ(mouse->transform().LocalScale().x, -1.0f);
  EXPECT_EQ(mouse->transform().LocalScale().y, 1.5f);
  EXPECT_EQ(mouse->gameObject().GetComponent<engine::Animator>()->current_state(), "run");
}

TEST_F(MonsterControllerTest, ContactsDecideWhetherTheMouseTurns) {
  enum class Other { kWall, kRefusingClaw, kClaw, kOtherBomb };
  struct Case {
    Other other;
    int direction_after;
    int state_after;
    size_t attaches;
  };
  // A new mouse runs in direction 1, so -1 marks a turn and 1 means it kept its way. A claw named
  // as a bomb is attached to, yet unlike the hook it does not stop the mouse.
  for (const Case& c : {Case{Other::kWall, -1, GoodState::RUN_OR_BLINK, 0},
                        Case{Other::kRefusingClaw, 1, GoodState::RUN_OR_BLINK, 0},
                        Case{Other::kClaw, 1, GoodState::IDLE, 1},
                        Case{Other::kOtherBomb, 1, GoodState::RUN_OR_BLINK, 1}}) {
    // The list belongs to the fixture, so it is emptied to make the count below this case's own.
    attaches_.clear();
    MonsterController* mouse = MakeMouse({0, -2, 0});
    Frame();
    engine::GameObject* other = nullptr;
    if (c.other == Other::kWall) {
      other = MakeBlock({0.3f, -2, 0}, {0.2f, 1});
    } else {
      ClawLike* claw = MakeClaw({0.3f, -2, 0}, {0.2f, 1},
                                c.other == Other::kOtherBomb ? Bomb::MyName : Hook::MyName);
      claw->refuse_all = c.other == Other::kRefusingClaw;
      other = &claw->gameObject();
    }
    Frame(0.03f);
    EXPECT_EQ(mouse->run_direction(), c.direction_after) << static_cast<int>(c.other);
    EXPECT_EQ(mouse->state(), c.state_after) << static_cast<int>(c.other);
    EXPECT_EQ(attaches_.size(), c.attaches) << static_cast<int>(c.other);
    if (c.state_after == GoodState::IDLE) {
      const float x = mouse->transform().Position().x;
      RunFor(0.3f);
      EXPECT_EQ(mouse->transform().Position().x, x) << "a caught mouse stands still";
    }
    // Every case uses the same spot, so leftovers would touch the next mouse.
    world_->DestroyImmediate(&mouse->gameObject());
    world_->DestroyImmediate(other);
  }
}

// At x = 20 one step back does not reach the view, so the next frame turns the mouse again and the
// steps cancel out.
TEST_F(MonsterControllerTest, AMouseOffScreenTurnsEveryFrameAndStaysThere) {
  MonsterController* mouse = MakeMouse({20, -2, 0});
  Frame();
  int direction = mouse->run_direction();
  for (int i = 0; i < 30; ++i) {
    Frame();
    EXPECT_EQ(mouse->run_direction(), -direction);
    EXPECT_EQ(mouse->transform().LocalScale().x, static_cast<float>(direction));
    direction = mouse->run_direction();
  }
  EXPECT_NEAR(mouse->transform().Position().x, 20, 0.1f);
}

// Starting just inside the edge, a single step back is enough to be in view again, so the mouse
// keeps running left instead of flipping each frame.
TEST_F(MonsterControllerTest, AMouseRunningOffTheEdgeComesBack) {
  MonsterController* mouse = MakeMouse({8.5f, -2, 0});
  float furthest = 0;
  for (int i = 0; i < 120; ++i) {
    Frame();
    furthest = std::max(furthest, mouse->transform().Position().x);
  }
  EXPECT_LT(furthest, 8.89f + 0.4f) << "it turns once it is out of view";
  EXPECT_LT(mouse->transform().Position().x, furthest - 1);
  EXPECT_EQ(mouse->run_direction(), -1);
}

TEST_F(MonsterControllerTest, ABombedMouseIsForgottenAtOnceAndRemovedHalfASecondLater) {
  auto* log = world_->CreateObject("Spawner")->AddComponent<SpawnerLog>();
  MonsterController* mouse = MakeMouse({0, -2, 0}, log);
  // The handle can still be tested after the object is removed, when the plain mouse pointer must
  // no longer be used.
  engine::Handle<engine::GameObject> object = &mouse->gameObject();
  Frame();
  // Placed well away from the mouse, so the explosion comes from the Death call and not from a
  // contact.
  ClawLike* bomb = MakeClaw({5, 5, 0}, {0.2f, 0.2f}, Bomb::MyName);
  mouse->Death(*bomb);
  EXPECT_EQ(log->told.size(), 1u);
  EXPECT_EQ(mouse->state(), GoodState::EXPLODE);
  const float x = mouse->transform().Position().x;
  RunFor(0.45f);
  ASSERT_TRUE(object);
  EXPECT_EQ(mouse->transform().Position().x, x) << "an exploding mouse does not run";
  RunFor(0.1f);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace game::testing
