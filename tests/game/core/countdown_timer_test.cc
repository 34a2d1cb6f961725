/*
 * Runs a countdown component in a small engine world, one fixed frame at a time, and checks its
 * counter, pause state and fire flag. The fixture spends one frame on the component's start before
 * a test touches it. Tests then set a time, restart, and let time pass through Run.
 */
#include "game/core/countdown_timer.h"

#include <gtest/gtest.h>

#include "engine/time.h"
#include "engine/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;

class CountdownTimerTest : public ::testing::Test {
 protected:
  CountdownTimerTest() {
    world_.registry().Register("Root", [](engine::Scene&) {});
    world_.LoadRootScene("Root");
    timer_ = world_.CreateObject("Document")->AddComponent<CountdownTimer>();
    world_.Frame(kFrame);  // its Start
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 59.5 seconds gives 3570 frames, and 1/60 gives one
    // even if the product falls just short of 1.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world_.Frame(kFrame);
  }
  engine::World world_{{}};
  CountdownTimer* timer_ = nullptr;
};

TEST_F(CountdownTimerTest, StartsPausedAtZeroAndDoesNotFire) {
  EXPECT_TRUE(timer_->IsPaused());
  EXPECT_EQ(timer_->Counter(), 0);
  EXPECT_FALSE(timer_->IsFire());
}

TEST_F(CountdownTimerTest, FiresAfterItsTimeAndKeepsGoingBelowZero) {
  timer_->SetStartTime(60);
  timer_->Restart();
  Run(59.5f);
  EXPECT_FALSE(timer_->IsFire());
  EXPECT_NEAR(timer_->Counter(), 0.5f, 0.01f);
  Run(0.5f);
  // One more frame takes the counter clearly below zero, since 3600 summed float steps need not
  // end exactly on it.
  Run(1.0f / 60);
  EXPECT_TRUE(timer_->IsFire());
  EXPECT_LT(timer_->Counter(), 0);
  EXPECT_GT(timer_->Counter(), -0.1f);
}

TEST_F(CountdownTimerTest, StandsStillAtTimeScaleZeroAndWhilePaused) {
  timer_->SetStartTime(10);
  timer_->Restart();
  engine::Time::SetTimeScale(0);
  Run(2);
  EXPECT_EQ(timer_->Counter(), 10);
  engine::Time::SetTimeScale(1);
  timer_->Pause();
  Run(2);
  EXPECT_EQ(timer_->Counter(), 10);
  timer_->SetStartTime(30);
  EXPECT_TRUE(timer_->IsPaused()) << "a new start time does not unpause";
  EXPECT_EQ(timer_->Counter(), 30);
}

TEST_F(CountdownTimerTest, StopDoesNotFireButResumeAfterStopFiresAtOnce) {
  timer_->SetStartTime(10);
  timer_->Restart();
  Run(1);
  timer_->Stop();
  EXPECT_EQ(timer_->Counter(), 0);
  EXPECT_FALSE(timer_->IsFire());
  // No frame runs before the next check, so resuming at zero has to fire by itself.
  timer_->Resume();
  EXPECT_TRUE(timer_->IsFire());
  timer_->Restart();
  EXPECT_EQ(timer_->Counter(), 10);
  EXPECT_FALSE(timer_->IsFire());
}

}  // namespace
}  // namespace game
