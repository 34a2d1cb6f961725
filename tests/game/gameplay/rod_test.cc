/*
 * Steps a claw rig through physics time and compares the rod's angle, rope and pictures with what
 * the clock and the claw's pose call for. While the claw is idle the angle comes from the clock
 * alone; while it is away the angle is held. Drop, pull and cancel calls on the rod pass through
 * to the hook, whose state decides whether the swing runs. Abort stops the swing, the rope and the
 * picture switch together.
 */
#include "game/gameplay/rod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math.h"
#include "game/gameplay/hook_state.h"
#include "tests/game/gameplay/claw_rig.h"

namespace game {
namespace {

using testing::ClawRigTest;

class RodTest : public ClawRigTest {
 protected:
  float Angle() const { return rod_object_->transform().Rotation(); }
  /// The swing's angle for the clock of the last physics step.
  float ClockAngle() const { return rod_->SwingAngle(world_->clock().fixed_time); }
};

TEST_F(RodTest, SwingIsAPureFunctionOfTheGameClock) {
  Build();
  EXPECT_EQ(rod_->SwingAngle(0), 0);
  // The values fit 70 * sin(3t): at pi / 6 the phase is pi / 2 and the sine 1, at pi / 2 it is 3 *
  // pi / 2 and the sine -1.
  EXPECT_NEAR(rod_->SwingAngle(engine::kPi / 6), 70, 1e-4);
  EXPECT_NEAR(rod_->SwingAngle(engine::kPi / 2), -70, 1e-4);
  for (int i = 0; i < 40; ++i) {
    Steps(1);
    ASSERT_NEAR(Angle(), ClockAngle(), 1e-3f) << "step " << i;
  }
}

TEST_F(RodTest, TheRodSwingsBetweenItsBoundsAndTurnsEveryThirdOfPi) {
  Build();
  // Six seconds of physics steps, watched as a player would: how far it leans, where it
  // turns round and how long a sweep from one side to the other takes.
  constexpr double kStep = 0.02;
  float widest = 0;
  float previous = Angle();
  int direction = 0;
  std::vector<double> turns;
  for (int i = 0; i < 300; ++i) {
    Steps(1);
    const float angle = Angle();
    widest = std::max(widest, std::abs(angle));
    const int now = angle > previous ? 1 : -1;
    if (direction != 0 && now != direction) {
      turns.push_back(world_->clock().fixed_time);
      // A turn is noticed one step late, so previous holds the angle near the peak. A step moves
      // the phase by 0.06 radians, and 70 * cos(0.06) is about 69.87, which clears the limit of
      // 69.
      EXPECT_GT(std::abs(previous), 69.0f) << "turns round only at its widest";
    }
    direction = now;
    previous = angle;
  }
  EXPECT_LE(widest, rod_->AngleRotationMax + 1e-3f);
  EXPECT_GT(widest, rod_->AngleRotationMax - 1.0f);
  // 3 radians a second: one sweep lasts pi / 3 s, so six seconds hold five or six turns.
  ASSERT_GE(turns.size(), 5u);
  for (size_t i = 1; i < turns.size(); ++i) {
    // Turns are seen only on step boundaries. A sweep of about 1.047 s is 52.4 steps, so the
    // measured gaps come to 1.04 or 1.06 s, hence the tolerance of one step.
    EXPECT_NEAR(turns[i] - turns[i - 1], engine::kPi / 3, kStep + 1e-6) << "turn " << i;
  }
}

TEST_F(RodTest, HoldsStillWhileTheClawIsAwayThenJumpsToTheClock) {
  Build();
  Steps(9);
  hook_->Drop();
  Steps(1);
  const float at_drop = Angle();
  Steps(30);
  EXPECT_EQ(Angle(), at_drop);
  hook_->Pull();
  ASSERT_TRUE(StepUntil([&] { return hook_->IsIdle(); }));
  Steps(1);
  EXPECT_NEAR(Angle(), ClockAngle(), 1e-3f);
  // Shows that the rod jumped: without this, a clock angle that happened to match the held one
  // would pass the check above.
  EXPECT_GT(std::abs(Angle() - at_drop), 1.0f);
}

TEST_F(RodTest, RopeRunsFromTheRodToTheClawEveryFrame) {
  Build();
  auto expect_rope = [&] {
    EXPECT_EQ(rope_->GetPosition(0), rod_object_->transform().Position());
    EXPECT_EQ(rope_->GetPosition(1), claw_->transform().Position());
  };
  Steps(3);
  expect_rope();
  hook_->Drop();
  Steps(12);
  expect_rope();
  // The claw must really have moved away, or the second rope check would only repeat the rest
  // pose.
  EXPECT_GT((rope_->GetPosition(0) - rope_->GetPosition(1)).Length(), kRestDrop + 1);
}

struct PictureCase {
  float claw_turn;
  bool left;
};

class RodPictureTest : public RodTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(RodPictureTest, ShowsTheLeftPictureOnlyForAPositiveTurn) {
  Build();
  // Set before the step, because the step both swings the rod and picks the picture.
  rod_->AngleRotationMax = 0;  // the rod hangs straight; the claw's own turn decides
  claw_->transform().SetLocalRotation(GetParam().claw_turn);
  Steps(1);
  EXPECT_EQ(left_->activeSelf(), GetParam().left);
  EXPECT_EQ(right_->activeSelf(), !GetParam().left);
}

// Turns wrap to the half circle before their sign is read: 200 counts as -160 and shows the right
// picture, -200 counts as 160 and shows the left. Zero belongs to the right.
INSTANTIATE_TEST_SUITE_P(Turns, RodPictureTest,
                         ::testing::Values(PictureCase{0, false}, PictureCase{30, true},
                                           PictureCase{-30, false}, PictureCase{200, false},
                                           PictureCase{-200, true}, PictureCase{0.01f, true}));

TEST_F(RodTest, AfterAbortNothingSwingsRedrawsOrSwitches) {
  Build();
  Steps(5);
  rod_->Abort();
  EXPECT_TRUE(rod_->IsAbort());
  const float angle = Angle();
  const engine::Vec3 rope_end = rope_->GetPosition(1);
  const bool left = left_->activeSelf();
  // The claw is turned to the side opposite the current picture and moved, so a rod still working
  // would change both the picture and the rope's end.
  claw_->transform().SetLocalRotation(left ? -40.0f : 40.0f);
  claw_->transform().SetLocalPosition({0.5f, -2, 0});
  Steps(20);
  EXPECT_EQ(Angle(), angle);
  EXPECT_EQ(rope_->GetPosition(1), rope_end);
  EXPECT_EQ(left_->activeSelf(), left);
}

TEST_F(RodTest, ForwardsCommandsAndSpeedToTheClaw) {
  Build();
  rod_->SetSpeed(4.5f);
  EXPECT_EQ(hook_->Speed(), 4.5f);
  rod_->DropHook();
  EXPECT_EQ(hook_->State(), HookState::DROP);
  EXPECT_FALSE(rod_->IsIdle());
  // No step runs in this test, so each command has to take effect within the call itself.
  testing::RecordingVictim victim;
  hook_->OnAttach(victim);
  EXPECT_EQ(rod_->Victim(), &victim);
  rod_->PullHook();
  EXPECT_EQ(hook_->State(), HookState::PULL);
  rod_->CancelAttach();
  EXPECT_EQ(hook_->State(), HookState::CANCEL);
  EXPECT_EQ(rod_->Victim(), nullptr);
}

}  // namespace
}  // namespace game
