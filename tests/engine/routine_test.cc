/*
 * Checks on which frame a Behaviour's routines and delayed calls run, and what ends them. Host's
 * coroutines log their steps, some with the frame number, and the fixture puts one Host on an
 * object in a fresh World. Time moves only through Frames(), so a wait in seconds becomes an exact
 * number of 1/60 s frames that the tests compare with the log. StartRoutine itself runs a routine
 * up to its first suspension, which is why counts start one ahead of the frames.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

class Host : public Behaviour {
 public:
  std::vector<std::string> steps;

  // Logs three steps: at the start, when the wait is over, and one frame later. Started at frame
  // 30 with 0.1 s, it gives begin@30, waited@36 and next@37.
  Routine Timed(float seconds) {
    steps.push_back("begin@" + std::to_string(Time::FrameCount()));
    co_await WaitForSeconds(seconds);
    steps.push_back("waited@" + std::to_string(Time::FrameCount()));
    co_await NextFrame();
    steps.push_back("next@" + std::to_string(Time::FrameCount()));
  }
  Routine Inner() {
    steps.push_back("inner-begin");
    co_await NextFrame();
    steps.push_back("inner-end");
  }
  Routine Outer() {
    steps.push_back("outer-begin");
    // Inner begins within this same call, and Outer resumes in the very frame Inner ends, with no
    // extra frame between them.
    co_await Inner();
    steps.push_back("outer-end");
  }
  // Counts before it suspends, so n frames after the start the counter stands at n + 1. The
  // caller's int must live as long as the routine runs.
  Routine Endless(int* ticks) {
    for (;;) {
      ++*ticks;
      co_await NextFrame();
    }
  }
  Routine StopsItself() {
    steps.push_back("stop-self");
    co_await NextFrame();
    StopAllRoutines();
    steps.push_back("after-stop");  // The routine ends at its next suspension.
    co_await NextFrame();
    steps.push_back("never");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    world_.LoadRootScene("Root");
    object_ = world_.CreateObject("Host");
    host_ = object_->AddComponent<Host>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Frame(kFrame);
  }

  World world_{{}};
  GameObject* object_;
  Host* host_;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndWaitsCountGameTime) {
  host_->StartRoutine(host_->Timed(0.5f));
  EXPECT_EQ(host_->steps, (std::vector<std::string>{"begin@0"}));
  // 29 frames come to about 0.483 s, just short of the wait.
  Frames(29);
  EXPECT_EQ(host_->steps.size(), 1u);
  Frames(1);  // 30 frames of 1/60 s make the half second.
  EXPECT_EQ(host_->steps.back(), "waited@30");
  Frames(1);
  EXPECT_EQ(host_->steps.back(), "next@31");
  EXPECT_EQ(host_->running_routines(), 0);
}

TEST_F(RoutineTest, WaitsStandStillWhileTheTimeScaleIsZero) {
  Time::SetTimeScale(0);
  host_->StartRoutine(host_->Timed(0.1f));
  // Frames are still counted while game time stands still, so the wait ends at 600 + 6 = 606.
  Frames(600);
  EXPECT_EQ(host_->steps.size(), 1u);
  Time::SetTimeScale(1);
  Frames(6);
  EXPECT_EQ(host_->steps.back(), "waited@606");
}

TEST_F(RoutineTest, ZeroSecondWaitStillLastsUntilTheNextFrame) {
  host_->StartRoutine(host_->Timed(0));
  EXPECT_EQ(host_->steps.size(), 1u);
  Frames(1);
  EXPECT_EQ(host_->steps.back(), "waited@1");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
  host_->StartRoutine(host_->Outer());
  EXPECT_EQ(host_->steps, (std::vector<std::string>{"outer-begin", "inner-begin"}));
  Frames(1);
  EXPECT_EQ(host_->steps,
            (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, RoutinesStopOnStopDeactivationAndDestruction) {
  int a = 0, b = 0;
  const RoutineId first = host_->StartRoutine(host_->Endless(&a));
  host_->StartRoutine(host_->Endless(&b));
  Frames(2);
  // One tick inside StartRoutine and one in each of the two frames.
  EXPECT_EQ(a, 3);
  host_->StopRoutine(first);
  Frames(2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 5);
  object_->SetActive(false);
  Frames(2);
  EXPECT_EQ(b, 5) << "deactivating the object stops its routines";
  object_->SetActive(true);
  Frames(2);
  EXPECT_EQ(b, 5) << "and they do not come back";

  int c = 0;
  host_->StartRoutine(host_->Endless(&c));
  world_.Destroy(object_);
  Frames(3);
  // One tick comes from StartRoutine and one from the first frame after Destroy; the other two
  // frames add none.
  EXPECT_EQ(c, 2) << "it runs in the frame of the call; the object goes at that frame's end";
}

TEST_F(RoutineTest, ARoutineCanStopAllRoutinesOfItsBehaviour) {
  host_->StartRoutine(host_->StopsItself());
  // The second frame would already log "never" if the routine had outlived its own stop.
  Frames(3);
  EXPECT_EQ(host_->steps, (std::vector<std::string>{"stop-self", "after-stop"}));
  EXPECT_EQ(host_->running_routines(), 0);
}

TEST_F(RoutineTest, RoutineOnInactiveObjectIsRefusedWithAnError) {
  LogCapture log;
  object_->SetActive(false);
  // Calling Timed only creates the routine; its body would begin in StartRoutine, so a refusal,
  // told by id 0, leaves the log empty.
  EXPECT_EQ(host_->StartRoutine(host_->Timed(1)), 0u);
  EXPECT_TRUE(host_->steps.empty());
  EXPECT_TRUE(log.Contains(LogLevel::kError, "inactive"));
}

TEST_F(RoutineTest, DelayedAndRepeatedCallsFollowGameTime) {
  int once = 0, repeated = 0;
  host_->Invoke([&] { ++once; }, 0.25f);
  host_->InvokeRepeating([&] { ++repeated; }, 0.5f, 0.5f);
  // 0.25 s is 15 frames, so 14 stop one frame short of the call.
  Frames(14);
  EXPECT_EQ(once, 0);
  Frames(1);
  EXPECT_EQ(once, 1);
  Frames(15 + 60);  // t = 1.5 s: calls at 0.5, 1.0 and 1.5
  EXPECT_EQ(repeated, 3);
  EXPECT_EQ(once, 1);
  host_->CancelInvoke();
  // Two more seconds would bring four further calls if the repetition were still alive.
  Frames(120);
  EXPECT_EQ(repeated, 3);
  EXPECT_FALSE(host_->IsInvoking());
}

// A behaviour whose routines all wait for later is passed over; whatever is added to it (or
// to another one) while it waits still runs on time.
TEST_F(RoutineTest, WorkAddedDuringALongWaitRunsOnTime) {
  // Due at frame 60. If the host slept until then without regard to newer work, the wait added at
  // frame 30 would end at 60 and not at 36.
  host_->StartRoutine(host_->Timed(1.0f));
  Frames(30);
  host_->StartRoutine(host_->Timed(0.1f));  // begin@30, due at frame 36
  int called_at = -1;
  host_->Invoke([&] { called_at = static_cast<int>(Time::FrameCount()); }, 0.2f);  // frame 42
  auto* other = world_.CreateObject("Other")->AddComponent<Host>();
  Frames(3);
  other->StartRoutine(other->Timed(0.05f));  // begin@33, due at frame 36
  Frames(57);                                // frame 90
  // Both of the host's routines write to this one log, so their steps appear in frame order,
  // whichever routine they belong to.
  EXPECT_EQ(host_->steps, (std::vector<std::string>{"begin@0", "begin@30", "waited@36", "next@37",
                                                    "waited@60", "next@61"}));
  EXPECT_EQ(called_at, 42);
  EXPECT_EQ(other->steps, (std::vector<std::string>{"begin@33", "waited@36", "next@37"}));
}

}  // namespace
}  // namespace engine
