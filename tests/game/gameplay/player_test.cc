/*
 * Drives the miner together with a real rod and claw from the claw rig, and checks which player
 * state follows each command. Most cases start with DropHook or Catch, advance the rig in steps
 * and compare the player's state with the hook's. The fixture counts "PullSuccess" events and
 * normally answers them with Happy(), which is what takes the player out of its pull state.
 */
#include "game/gameplay/player.h"

#include <gtest/gtest.h>

#include "game/core/event_names.h"
#include "game/gameplay/hook_state.h"
#include "game/gameplay/player_state.h"
#include "tests/game/gameplay/claw_rig.h"

namespace game {
namespace {

using testing::ClawRigTest;
using testing::RecordingVictim;

/// The miner driven as the level drives it: "PullSuccess" is answered at once with Happy().
class PlayerTest : public ClawRigTest {
 protected:
  // Build() has to come first, because the subscription needs the player. Successes are counted
  // before the answer is decided, so unanswered ones count too.
  void SetUp() override {
    Build();
    on_pull_success_ = player_->GameEvent.Subscribe(player_, [this](const GameEventPtr& event) {
      if (event->Name() != EventNames::PULL_SUCCESS) return;
      ++pull_successes_;
      if (answer_) player_->Happy();
    });
  }
  /// Drops, catches `victim_` a few steps out and pulls.
  void Catch(bool heavy = false) {
    // The victim is attached by a direct call, so no contact is needed. A failed assertion only
    // leaves this helper; the calling test goes on.
    player_->DropHook();
    Steps(8);
    ASSERT_TRUE(hook_->OnAttach(victim_));
    heavy ? player_->PullHeavy() : player_->Pull();
  }

  RecordingVictim victim_;
  int pull_successes_ = 0;
  // When false, "PullSuccess" is counted but Happy() is not called.
  bool answer_ = true;
  GameEventSubscription on_pull_success_;
};

TEST_F(PlayerTest, ATapWhileTheClawIsOutDoesNothing) {
  player_->DropHook();
  EXPECT_EQ(player_->State(), PlayerState::DROP_HOOK);
  EXPECT_EQ(hook_->State(), HookState::DROP);
  Steps(5);
  // No step runs between this reading and the comparison, so a difference could only come from the
  // second DropHook.
  const engine::Vec3 out = claw_->transform().Position();
  player_->DropHook();
  EXPECT_EQ(player_->State(), PlayerState::DROP_HOOK);
  EXPECT_EQ(hook_->State(), HookState::DROP);
  EXPECT_EQ(claw_->transform().Position(), out);
}

// The hook turns back by itself here; Pull() is not called by the test, and the player ends idle
// without a success to report.
TEST_F(PlayerTest, AnEmptyReturnEndsIdleWithoutPullSuccess) {
  player_->DropHook();
  ASSERT_TRUE(StepUntil([&] { return hook_->State() == HookState::PULL; }));
  ASSERT_TRUE(StepUntil([&] { return player_->State() == PlayerState::IDLE; }));
  EXPECT_TRUE(hook_->IsIdle());
  EXPECT_EQ(pull_successes_, 0);
}

// The rest ends between 20 and 30 steps after the success. The second round relies on the first
// having left the player idle, since DropHook is ignored during the rest.
TEST_F(PlayerTest, APullReportsSuccessOnceAndRestsHalfASecond) {
  for (const bool heavy : {false, true}) {
    SCOPED_TRACE(heavy ? "heavy" : "normal");
    pull_successes_ = 0;
    Catch(heavy);
    EXPECT_EQ(player_->State(), heavy ? PlayerState::PULL_HEAVY : PlayerState::PULL);
    ASSERT_TRUE(StepUntil([&] { return pull_successes_ > 0; }));
    EXPECT_EQ(pull_successes_, 1);
    EXPECT_EQ(player_->State(), PlayerState::HAPPY);
    // Within the half second a tap does nothing.
    Steps(20);
    player_->DropHook();
    EXPECT_EQ(player_->State(), PlayerState::HAPPY);
    EXPECT_TRUE(hook_->IsIdle());
    Steps(10);
    EXPECT_EQ(player_->State(), PlayerState::IDLE);
    EXPECT_EQ(pull_successes_, 1);
  }
  player_->DropHook();
  EXPECT_EQ(player_->State(), PlayerState::DROP_HOOK);
}

TEST_F(PlayerTest, WithoutAnAnswerPullSuccessRepeatsWhileThePullStateStays) {
  answer_ = false;
  Catch();
  ASSERT_TRUE(StepUntil([&] { return pull_successes_ > 0; }));
  Steps(2);
  // One success ended the wait above and each of the two further steps adds at least one, which
  // makes 3.
  EXPECT_GE(pull_successes_, 3);  // every update of the frame and of its steps
  EXPECT_EQ(player_->State(), PlayerState::PULL);
}

// The victim is let go at once, but the player stays in DROP_BOMB until the claw is home.
TEST_F(PlayerTest, ABombWhilePullingBringsTheClawBackEmptyWithoutPullSuccess) {
  Catch();
  Steps(2);
  player_->UseWeapons(ItemPickupType::BOMB);
  EXPECT_EQ(player_->State(), PlayerState::DROP_BOMB);
  EXPECT_EQ(hook_->State(), HookState::CANCEL);
  EXPECT_EQ(player_->Victim(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return player_->State() == PlayerState::IDLE; }));
  // Extra steps after the return would reveal a success that arrives late.
  Steps(30);
  EXPECT_EQ(pull_successes_, 0);
  EXPECT_EQ(victim_.deaths, 0);  // the bomb kills it, not the claw
}

TEST_F(PlayerTest, OtherItemsLeaveTheStateAlone) {
  Catch();
  for (ItemPickupType type :
       {ItemPickupType::ROCK_BOOK, ItemPickupType::CLOCK, ItemPickupType::POWER,
        ItemPickupType::CLOVER, ItemPickupType::DIAMOND}) {
    player_->UseWeapons(type);
    EXPECT_EQ(player_->State(), PlayerState::PULL);
  }
  EXPECT_EQ(hook_->State(), HookState::PULL);
}

TEST_F(PlayerTest, AngryAlsoReturnsToIdleAfterHalfASecond) {
  player_->Angry();
  EXPECT_EQ(player_->State(), PlayerState::ANGRY);
  Steps(20);
  EXPECT_EQ(player_->State(), PlayerState::ANGRY);
  Steps(10);
  EXPECT_EQ(player_->State(), PlayerState::IDLE);
}

// Unlike a bomb, an abort takes effect without a further step and kills the held victim, exactly
// once.
TEST_F(PlayerTest, AbortGoesIdleAndStopsTheRodAndClaw) {
  Catch();
  Steps(2);
  player_->Abort();
  EXPECT_EQ(player_->State(), PlayerState::IDLE);
  EXPECT_TRUE(rod_->IsAbort());
  EXPECT_TRUE(hook_->IsIdle());
  EXPECT_EQ(victim_.deaths, 1);
  EXPECT_EQ(pull_successes_, 0);
}

TEST_F(PlayerTest, HookSpeedAndVictimGoThroughTheRod) {
  player_->SetHookSpeed(1.5f);
  EXPECT_EQ(hook_->Speed(), 1.5f);
  Catch();
  // The player hands back the very object that was attached to the hook, not a copy.
  EXPECT_EQ(player_->Victim(), &victim_);
}

// Unknown numbers leave the current state in place. Entering DROP_HOOK this way also does the work
// of that state, so the hook drops as it does after DropHook.
TEST_F(PlayerTest, OnChangeStateEntersOnlyRealStates) {
  player_->OnChangeState(99);
  player_->OnChangeState(0);
  EXPECT_EQ(player_->State(), PlayerState::IDLE);
  player_->OnChangeState(PlayerState::DROP_HOOK);
  EXPECT_EQ(player_->State(), PlayerState::DROP_HOOK);
  EXPECT_EQ(hook_->State(), HookState::DROP);
}

}  // namespace
}  // namespace game
