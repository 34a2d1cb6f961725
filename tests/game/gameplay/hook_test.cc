/*
 * Takes the claw of a test rig through idle, drop, pull and cancel, and checks its speed, the claw
 * picture shown, the vibration and what becomes of a catch. The tests give the commands themselves
 * and call OnAttach directly where the game would have a contact; RecordingVictim counts how often
 * it is dragged and killed. Steps and StepUntil advance the physics, so positions change only
 * through them. Saved settings that the hook reads while it is built have to be written before
 * Build.
 */
#include "game/gameplay/hook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/device.h"
#include "engine/prefs.h"
#include "game/data/pref_keys.h"
#include "game/gameplay/hook_state.h"
#include "tests/game/gameplay/claw_rig.h"

namespace game {
namespace {

using testing::ClawRigTest;
using testing::RecordingVictim;

// Has to equal the reel-in speed the rig gives the hook, because the speed cases below do not set
// it.
constexpr float kSpeed = 3;

class HookTest : public ClawRigTest {
 protected:
  void SetUp() override {
    Build();
    // Let the rod swing away from 0 first, so that a direction along +y would be wrong.
    ASSERT_TRUE(StepUntil([&] { return std::abs(rod_object_->transform().Rotation()) > 30; }));
  }

  /// The claw's displacement over one physics step.
  engine::Vec2 StepDisplacement() {
    const engine::Vec2 before = ClawWorld();
    Steps(1);
    return ClawWorld() - before;
  }
  /// Drops the claw and runs until it has left the view and turned back by itself.
  void DropUntilOffScreen() {
    hook_->Drop();
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on with
    // the hook in whatever state it has.
    ASSERT_TRUE(StepUntil([&] { return hook_->State() == HookState::PULL; }));
    ASSERT_TRUE(hook_->pull_without_victim());
  }
  // Turns the claw back by command while it is still on its way out. Unlike after an empty return,
  // the hook still accepts a victim during this pull.
  void DropAndPull(int steps_out = 10) {
    hook_->Drop();
    Steps(steps_out);
    hook_->Pull();
  }
};

// How a case reaches its state. A reel-in and an empty return both end in PULL but move at
// different speeds, so the state alone would not tell them apart.
enum class Way { kDrop, kReelIn, kEmptyReturn, kCancel };

struct SpeedCase {
  const char* name;
  Way way;
  int state;
  float speed;  // world units per second along the rope; negative: back towards the rod
};

class HookSpeedTest : public HookTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(HookSpeedTest, MovesAlongTheRopeAtTheSpeedOfTheState) {
  const SpeedCase& c = GetParam();
  RecordingVictim victim;
  switch (c.way) {
    case Way::kDrop:
      hook_->Drop();
      break;
    case Way::kReelIn:
      hook_->Drop();
      Steps(10);
      ASSERT_TRUE(hook_->OnAttach(victim));
      hook_->Pull();
      break;
    case Way::kEmptyReturn:
      DropUntilOffScreen();
      break;
    case Way::kCancel:
      hook_->Drop();
      Steps(10);
      ASSERT_TRUE(hook_->OnAttach(victim));
      hook_->Pull();
      // The claw is already moving back with its catch when the cancel comes, so the speed has to
      // change in mid-pull.
      Steps(3);
      hook_->CancelAttach();
      EXPECT_EQ(hook_->Target(), nullptr);
      break;
  }
  ASSERT_EQ(hook_->State(), c.state);
  // Taken before the step, as the direction in which that step will move the claw.
  const engine::Vec2 rope = RopeDirection();
  const engine::Vec2 moved = StepDisplacement();
  // The state must outlast the measured step, or the distance would mix two speeds.
  EXPECT_EQ(hook_->State(), c.state);
  // With a step of 0.02 s, a reel-in at -3 moves the claw 0.06 units towards the rod.
  EXPECT_NEAR(moved.x, rope.x * c.speed * kStep, 1e-4f);
  EXPECT_NEAR(moved.y, rope.y * c.speed * kStep, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    States, HookSpeedTest,
    ::testing::Values(SpeedCase{"Drop", Way::kDrop, HookState::DROP, Hook::kDropSpeed},
                      SpeedCase{"ReelIn", Way::kReelIn, HookState::PULL, -kSpeed},
                      SpeedCase{"EmptyReturn", Way::kEmptyReturn, HookState::PULL,
                                -kSpeed* Hook::kEmptyReturnFactor},
                      SpeedCase{"Cancel", Way::kCancel, HookState::CANCEL,
                                -kSpeed* Hook::kCancelFactor}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

TEST_F(HookTest, DropSpeedDoesNotDependOnTheReelInSpeed) {
  hook_->SetSpeed(11);
  hook_->Drop();
  // If the drop used the reel-in speed, the claw would move 11 * 0.02 = 0.22 units.
  EXPECT_NEAR(StepDisplacement().Length(), Hook::kDropSpeed * kStep, 1e-4f);
}

TEST_F(HookTest, CommandsThatDoNotApplyAreIgnored) {
  hook_->Pull();
  hook_->CancelAttach();
  EXPECT_EQ(hook_->State(), HookState::IDLE);
  hook_->Drop();
  hook_->CancelAttach();  // dropping: nothing to cancel
  hook_->Drop();          // already dropping
  EXPECT_EQ(hook_->State(), HookState::DROP);
  hook_->Pull();
  hook_->Drop();  // reeling in
  EXPECT_EQ(hook_->State(), HookState::PULL);
}

TEST_F(HookTest, EmptyReturnKeepsTheFullClawAndRefusesVictims) {
  DropUntilOffScreen();
  EXPECT_FALSE(hook_->IsVisible());
  EXPECT_EQ(ShownIndex(full_), 0);
  // ShownIndex gives -1 when no claw of the set is shown.
  EXPECT_EQ(ShownIndex(half_), -1);
  RecordingVictim late;
  EXPECT_FALSE(hook_->OnAttach(late));
  EXPECT_EQ(hook_->Target(), nullptr);
  // It comes home empty and is ready again.
  ASSERT_TRUE(StepUntil([&] { return hook_->IsIdle(); }));
  EXPECT_EQ(late.deaths, 0);
  hook_->Drop();
  Steps(1);
  // A new drop ends the empty return, so the victim refused before is accepted now.
  EXPECT_FALSE(hook_->pull_without_victim());
  EXPECT_TRUE(hook_->OnAttach(late));
}

TEST_F(HookTest, ReelInShowsTheHalfClawAndDragsTheCatch) {
  RecordingVictim victim;
  hook_->Drop();
  Steps(10);
  ASSERT_TRUE(hook_->OnAttach(victim));
  hook_->Pull();
  EXPECT_EQ(ShownIndex(full_), -1);
  EXPECT_EQ(ShownIndex(half_), 0);
  Steps(1);
  EXPECT_GE(victim.drags, 2);  // the frame's update and the physics step's
  // An exact match: the last drag of the step has to come after the claw has moved, or the catch
  // would trail behind it.
  EXPECT_EQ(victim.dragged_to, claw_->transform().Position());
}

TEST_F(HookTest, OnAttachWhileHoldingKeepsTheFirstVictim) {
  RecordingVictim first, second;
  hook_->Drop();
  EXPECT_TRUE(hook_->OnAttach(first));
  EXPECT_FALSE(hook_->OnAttach(second));
  EXPECT_EQ(hook_->Target(), &first);
}

TEST_F(HookTest, ReelInEndsExactlyAtTheRestPositionAndKillsTheCatch) {
  // Read before the drop, while the claw still hangs at rest.
  const engine::Vec3 rest = hook_->original_position();
  RecordingVictim victim;
  hook_->Drop();
  Steps(7);
  ASSERT_TRUE(hook_->OnAttach(victim));
  hook_->SetSpeed(37);  // 0.74 per step: the last step overshoots the rest point
  hook_->Pull();
  ASSERT_TRUE(StepUntil([&] { return hook_->IsIdle(); }, 50));
  // Compared without a tolerance, since the claw is put on the rest point and not merely stopped
  // near it.
  EXPECT_EQ(claw_->transform().LocalPosition(), rest);
  EXPECT_EQ(victim.deaths, 1);
  EXPECT_EQ(victim.killer, "Hook");
  EXPECT_EQ(hook_->Target(), nullptr);
  EXPECT_EQ(ShownIndex(full_), 0);
  // Still at rest a moment later: the body was stopped.
  const engine::Vec3 local = claw_->transform().LocalPosition();
  // The comparison is in local coordinates because the rod may swing on and carry the claw through
  // the world.
  Steps(5);
  EXPECT_EQ(claw_->transform().LocalPosition(), local);
}

TEST_F(HookTest, CancelReleasesTheCatchWithoutKillingIt) {
  RecordingVictim victim;
  DropAndPull();
  hook_->OnAttach(victim);
  hook_->CancelAttach();
  ASSERT_TRUE(StepUntil([&] { return hook_->IsIdle(); }));
  EXPECT_EQ(victim.deaths, 0);
  EXPECT_EQ(hook_->Target(), nullptr);
  EXPECT_EQ(claw_->transform().LocalPosition(), hook_->original_position());
}

// The stored setting is reversed: 0 means on and 1 means off. A setting that was never written
// counts as on.
struct VibrationCase {
  const char* name;
  int stored;  // -1: never written
  int vibrations;
};

class HookVibrationTest : public HookTest, public ::testing::WithParamInterface<VibrationCase> {};

TEST_P(HookVibrationTest, VibratesOnlyOnAPullFromDrop) {
  if (GetParam().stored >= 0) engine::Prefs::SetInt(PrefKeys::kVibration, GetParam().stored);
  // The counter is shared by the whole process and may not start at 0, so only its growth is
  // compared.
  const int before = engine::Device::vibration_count();
  DropAndPull();
  hook_->Pull();  // already reeling in
  EXPECT_EQ(engine::Device::vibration_count() - before, GetParam().vibrations);
  // Back home, then an empty return: no vibration for it.
  ASSERT_TRUE(StepUntil([&] { return hook_->IsIdle(); }));
  // Here the claw turns back by itself, without a call to Pull, and the total must stay as it was.
  DropUntilOffScreen();
  EXPECT_EQ(engine::Device::vibration_count() - before, GetParam().vibrations);
}

INSTANTIATE_TEST_SUITE_P(Settings, HookVibrationTest,
                         ::testing::Values(VibrationCase{"Absent", -1, 1},
                                           VibrationCase{"On", 0, 1}, VibrationCase{"Off", 1, 0}),
                         [](const ::testing::TestParamInfo<VibrationCase>& info) {
                           return info.param.name;
                         });

TEST_F(HookTest, AbortDuringADropStopsWhereItIsAndMakesThatTheRest) {
  hook_->Drop();
  Steps(5);
  hook_->Abort();
  EXPECT_TRUE(hook_->IsIdle());
  const engine::Vec3 stopped = claw_->transform().LocalPosition();
  EXPECT_EQ(hook_->original_position(), stopped);
  // Lower than the usual rest point, which shows that the drop was under way and that the new rest
  // is not the old one.
  EXPECT_LT(stopped.y, -kRestDrop);
  rod_->SetIsAbort(true);  // as the miner's abort does: the rod stops swinging too
  Steps(3);
  EXPECT_EQ(claw_->transform().LocalPosition(), stopped);
}

TEST_F(HookTest, AbortKillsAHeldCatchInAnyState) {
  RecordingVictim reeled, held_idle;
  DropAndPull();
  hook_->OnAttach(reeled);
  hook_->Abort();
  EXPECT_TRUE(hook_->IsIdle());
  EXPECT_EQ(reeled.deaths, 1);

  // Idle with a victim (only a contact can do that): nothing re-runs, the victim still dies.
  hook_->SetTarget(nullptr);
  ASSERT_TRUE(hook_->OnAttach(held_idle));
  // The claw is moved and its picture hidden by hand as markers. If Abort entered idle afresh, it
  // would take (0.3, -1) as the new rest and show the claw again; both checks below would then
  // fail.
  const engine::Vec3 rest = hook_->original_position();
  claw_->transform().SetLocalPosition({0.3f, -1.0f, 0});
  full_[0]->SetActive(false);
  hook_->Abort();
  EXPECT_EQ(held_idle.deaths, 1);
  EXPECT_EQ(hook_->original_position(), rest);
  EXPECT_EQ(ShownIndex(full_), -1);
}

struct SkinCase {
  int stored;
  int shown;
};

// Built on ClawRigTest and not on HookTest, whose SetUp calls Build before a test could store the
// claw.
class HookSkinTest : public ClawRigTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(HookSkinTest, ShowsTheSavedClawOrClawOneForAnUnknownOne) {
  engine::Prefs::SetInt(PrefKeys::kCurrentClaw, GetParam().stored);
  Build();
  EXPECT_EQ(ShownIndex(full_), GetParam().shown);
  EXPECT_EQ(ShownIndex(half_), -1);
  hook_->Drop();
  Steps(3);
  // The half claw has to follow the same choice as the full one, so the saved index is checked on
  // both sets.
  hook_->Pull();
  EXPECT_EQ(ShownIndex(full_), -1);
  EXPECT_EQ(ShownIndex(half_), GetParam().shown);
}

// 5 is the highest index accepted and 6 the first one past the end; 6, 7 and -1 all fall back to
// claw 0.
INSTANTIATE_TEST_SUITE_P(Stored, HookSkinTest,
                         ::testing::Values(SkinCase{3, 3}, SkinCase{5, 5}, SkinCase{7, 0},
                                           SkinCase{-1, 0}, SkinCase{6, 0}));

TEST(CurrentClawSkinTest, AbsentMeansTheFirstClaw) {
  engine::World world({});  // no store: every read gives the default
  EXPECT_EQ(CurrentClawSkin(6), 0);
}

}  // namespace
}  // namespace game
