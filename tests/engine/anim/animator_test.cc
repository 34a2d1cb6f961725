/*
 * Steps an Animator through a headless world and checks which state it is in, which pictures it
 * hands out and how it moves its object. The fixture's sprite callback writes picture names to a
 * list, so a test sets parameters, runs frames, then compares that list, the transform or the
 * dumped state. The timing rests on one rule: the frame that enters a state leaves its time at 0,
 * so from a fresh start n frames give n - 1 steps of animation. The controller builder is also
 * tested by itself, without a world.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// Only the name matters to these tests: the sprite is built on a null pointer, and its rectangle
// and scale are never checked.
std::shared_ptr<Sprite> Picture(const std::string& name) {
  return std::make_shared<Sprite>(name, nullptr, SDL_Rect{0, 0, 8, 8}, Vec2{0.5f, 0.5f}, 100.0f);
}

std::vector<std::shared_ptr<Sprite>> Pictures(const Names& names) {
  std::vector<std::shared_ptr<Sprite>> pictures;
  for (const auto& name : names) pictures.push_back(Picture(name));
  return pictures;
}

// One animated object in a headless world; every picture the animator hands out is recorded.
class AnimatorTest : public ::testing::Test {
 protected:
  // The scene is registered first because it is loaded by that name. Its builder adds nothing, so
  // the test starts with just the object created here.
  AnimatorTest() {
    world_.registry().Register("Root", [](Scene&) {});
    world_.LoadRootScene("Root");
    object_ = world_.CreateObject("Animated");
  }

  // An empty picture is recorded as "null" instead of being dereferenced, so it shows up as a
  // failed comparison rather than a crash.
  Animator* Animate(std::shared_ptr<const AnimatorController> controller) {
    return object_->AddComponent<Animator>(std::move(controller),
                                           [this](std::shared_ptr<Sprite> sprite) {
                                             shown_.push_back(sprite ? sprite->name() : "null");
                                           });
  }
  // The default step is half of one picture's 0.1 s at the 10 frames per second used here, so two
  // steps advance a sequence by one picture.
  void Frames(int count, float delta = 0.05f) {
    for (int i = 0; i < count; ++i) world_.Frame(delta);
  }

  World world_{{}};
  GameObject* object_ = nullptr;
  Names shown_;
};

TEST_F(AnimatorTest, WithoutAControllerParametersAreOnlyStored) {
  auto* animator = object_->AddComponent<Animator>();
  animator->SetInteger("State", 2);
  animator->SetBool("In", true);
  animator->SetSpeed(2);
  Frames(3);
  EXPECT_EQ(animator->controller(), nullptr);
  EXPECT_EQ(animator->GetInteger("State"), 2);
  EXPECT_TRUE(animator->GetBool("In"));
  // Reading an unset parameter gives 0 or false and must not create it: the dump below lists only
  // the two that were set.
  EXPECT_EQ(animator->GetInteger("Unset"), 0);
  EXPECT_FALSE(animator->GetBool("Unset"));
  EXPECT_EQ(animator->current_state(), "");
  EXPECT_EQ(object_->transform().LocalPosition(), Vec3{});

  nlohmann::ordered_json dump;
  animator->DumpState(dump);
  // Comparing the whole string also fixes the order of the keys. Without a state there is no
  // "frame" entry.
  EXPECT_EQ(dump.dump(), R"({"state":"","speed":2.0,"parameters":{"State":2,"In":true}})");
}

TEST_F(AnimatorTest, TheIntegerParameterChoosesTheState) {
  auto* animator = Animate(AnimatorController::Builder()
                               .FrameState("idle", Pictures({"idle"}), 10)
                               .When("State", 1)
                               .FrameState("run", Pictures({"run0", "run1"}), 10)
                               .When("State", 2)
                               .FrameState("explode", Pictures({"boom"}), 10, FrameEnd::kHold)
                               .When("State", 5)
                               .Build());
  Frames(1);
  EXPECT_EQ(animator->current_state(), "idle") << "no condition holds: the first state";

  struct Case {
    int state;
    const char* expected;
    const char* first_frame;
  };
  // The cases begin with 2 because "idle" is already current: asking for it first would cause no
  // entry, so its time would not be back at 0.
  for (const Case& c :
       {Case{2, "run", "run0"}, Case{1, "idle", "idle"}, Case{5, "explode", "boom"}}) {
    SCOPED_TRACE(c.state);
    animator->SetInteger("State", c.state);
    Frames(1);
    EXPECT_EQ(animator->current_state(), c.expected);
    EXPECT_EQ(shown_.back(), c.first_frame) << "a state shows its first frame on entry";
    EXPECT_EQ(animator->state_time(), 0);
  }
  // Entering a state hands out its first picture again, so an unchanged count shows that "explode"
  // was not restarted.
  const size_t shown = shown_.size();
  animator->SetInteger("State", 3);  // no state for 3: the current one goes on
  Frames(1);
  animator->SetInteger("State", 5);  // back to the value of the current state: no restart
  Frames(1);
  EXPECT_EQ(animator->current_state(), "explode");
  // Two frames of 0.05 s have passed since entry; a restart on the second would have put the time
  // back to 0.
  EXPECT_NEAR(animator->state_time(), 0.1, 1e-6);
  EXPECT_EQ(shown_.size(), shown);
}

TEST_F(AnimatorTest, FramesFollowGameTimeAndSpeed) {
  auto* animator = Animate(
      AnimatorController::Builder().FrameState("spin", Pictures({"a", "b", "c"}), 10).Build());
  Frames(7);  // 0.3 s after entry at 10 frames per second
  EXPECT_EQ(shown_, (Names{"a", "b", "c", "a"}));

  Time::SetTimeScale(0);
  Frames(20);
  EXPECT_EQ(shown_.size(), 4u) << "frozen at time scale 0";
  // Game time runs again before the speed is set to 0, so the next freeze can only come from the
  // speed.
  Time::SetTimeScale(1);
  animator->SetSpeed(0);
  Frames(20);
  EXPECT_EQ(shown_.size(), 4u) << "frozen at speed 0";
  animator->SetSpeed(2);
  // One 0.05 s step at speed 2 takes the time from 0.3 s to 0.4 s, which is picture 4 of a loop of
  // three: 4 % 3 = 1, "b".
  Frames(1);  // 0.1 s of animation
  EXPECT_EQ(shown_, (Names{"a", "b", "c", "a", "b"}));
}

TEST_F(AnimatorTest, SequencesLoopOrHoldTheLastFrame) {
  for (FrameEnd end : {FrameEnd::kLoop, FrameEnd::kHold}) {
    SCOPED_TRACE(end == FrameEnd::kLoop ? "loop" : "hold");
    shown_.clear();
    GameObject* object = world_.CreateObject("Sequence");
    object->AddComponent<Animator>(
        AnimatorController::Builder().FrameState("s", Pictures({"a", "b", "c"}), 10, end).Build(),
        [this](std::shared_ptr<Sprite> sprite) { shown_.push_back(sprite->name()); });
    // Frame 5 wraps to 5 % 3 = 2, "c", when looping. When holding, the sequence stops at "c" and
    // hands out nothing more.
    Frames(11);  // 0.5 s after entry: frame 5
    EXPECT_EQ(shown_, end == FrameEnd::kLoop ? (Names{"a", "b", "c", "a", "b", "c"})
                                             : (Names{"a", "b", "c"}));
    // The object must go before the next pass, or its looping animator would keep adding names to
    // the list they share.
    world_.DestroyImmediate(object);
  }
}

TEST_F(AnimatorTest, ASlideEndsExactlyAtItsTargetAndReversesWithoutAJump) {
  const Vec3 out{0.1f, -7.3f, 0};
  const Vec3 in{1.3f, 2.7f, 0};
  auto* animator = Animate(AnimatorController::Builder()
                               .TweenState("in", Tween::SlideTo(in, 0.35f))
                               .When("In", true)
                               .TweenState("out", Tween::SlideTo(out, 0.35f))
                               .When("In", false)
                               .Build());
  // The slides are given only a target and a duration, so the place set here is where the first
  // one starts.
  object_->transform().SetLocalPosition(out);
  animator->SetBool("In", true);
  float last_y = out.y;
  Frames(1, 1.0f / 60);  // entry
  EXPECT_EQ(animator->current_state(), "in");
  for (int i = 0; i < 21; ++i) {  // 0.35 s at 60 frames per second
    Frames(1, 1.0f / 60);
    const float y = object_->transform().LocalPosition().y;
    // The height may pause but must not drop on the way up from -7.3 to 2.7.
    EXPECT_GE(y, last_y);
    last_y = y;
  }
  EXPECT_EQ(object_->transform().LocalPosition(), in);
  Frames(30, 1.0f / 60);
  EXPECT_EQ(object_->transform().LocalPosition(), in) << "a one-way slide stays at its target";
  // Written once on arrival: a place set afterwards is kept, and re-entering slides again.
  const Vec3 moved{4, 4, 0};
  object_->transform().SetLocalPosition(moved);
  Frames(3, 1.0f / 60);
  EXPECT_EQ(object_->transform().LocalPosition(), moved);

  animator->SetBool("In", false);
  // One frame enters "out" and four move it, about 0.067 s of the 0.35 s slide, so the reversal
  // comes while it is still under way.
  Frames(5, 1.0f / 60);
  const Vec3 half_way = object_->transform().LocalPosition();
  animator->SetBool("In", true);
  Frames(1, 1.0f / 60);
  EXPECT_EQ(animator->current_state(), "in");
  EXPECT_EQ(object_->transform().LocalPosition(), half_way) << "the slide back starts in place";
}

TEST_F(AnimatorTest, TweensDriveScaleAndCustomProperties) {
  // Declared ahead of the tween because both accessors hold a reference to it; it stands in for a
  // property outside the transform.
  Vec3 custom;
  Tween anchored = Tween::Slide({0, 0, 0}, {10, 0, 0}, 1, Tween::Ease::kLinear);
  anchored.property = Tween::Property::kCustom;
  anchored.get = [&](const GameObject&) { return custom; };
  anchored.set = [&](GameObject&, Vec3 value) { custom = value; };
  auto* animator = Animate(AnimatorController::Builder()
                               .TweenState("pulse", Tween::ScalePulse({1, 1, 1}, {2, 2, 1}, 0.5f))
                               .When("State", 0)
                               .TweenState("slide", anchored)
                               .When("State", 1)
                               .Build());
  Frames(1);
  EXPECT_EQ(animator->current_state(), "pulse");
  EXPECT_EQ(object_->transform().LocalScale(), (Vec3{1, 1, 1}));
  // Five steps make 0.25 s, half of the 0.5 s rise, so the scale is 1 + 0.5 * (2 - 1) = 1.5.
  Frames(5);  // half way up: smoothstep(0.5) = 0.5
  EXPECT_NEAR(object_->transform().LocalScale().x, 1.5f, 1e-4);
  Frames(15);  // back down after a full period
  EXPECT_NEAR(object_->transform().LocalScale().x, 1.0f, 1e-4);

  animator->SetInteger("State", 1);
  // The first frame enters "slide" and the other five make 0.25 s of a linear 1 s slide to 10,
  // hence 2.5.
  Frames(1 + 5);
  EXPECT_NEAR(custom.x, 2.5f, 1e-4);
  EXPECT_EQ(object_->transform().LocalPosition(), Vec3{}) << "a custom tween leaves the transform";
}

TEST_F(AnimatorTest, ANewSpriteTargetShowsTheCurrentFrame) {
  auto* animator =
      Animate(AnimatorController::Builder().FrameState("s", Pictures({"a", "b"}), 10).Build());
  Frames(3);
  Names rebound;
  animator->SetSpriteTarget(
      [&](std::shared_ptr<Sprite> sprite) { rebound.push_back(sprite->name()); });
  // No frame runs between the rebinding and this check: the new target must be given the current
  // picture at once, not at the next change.
  EXPECT_EQ(rebound, (Names{"b"}));

  nlohmann::ordered_json dump;
  // No frame follows, and the dump still shows the new value: parameters are stored at once, while
  // states change only when a frame runs.
  animator->SetInteger("State", 3);
  animator->DumpState(dump);
  EXPECT_EQ(dump.dump(), R"({"state":"s","speed":1.0,"parameters":{"State":3},"frame":1})");
}

// A condition belongs to the state added before it. With none yet, it is logged as an error and
// dropped, not kept for the state that follows.
TEST(AnimatorControllerTest, ConditionsBeforeAnyStateAreRefused) {
  LogCapture log;
  auto controller = AnimatorController::Builder().When("State", 1).TweenState("t", {}).Build();
  // This one is an ASSERT because the next line indexes the first state, which must exist.
  ASSERT_EQ(controller->states().size(), 1u);
  EXPECT_TRUE(controller->states()[0].conditions.empty());
  EXPECT_TRUE(log.Contains(LogLevel::kError, "before any state"));
  // Find gives the state's position in the order added, or -1 for an unknown name.
  EXPECT_EQ(controller->Find("t"), 0);
  EXPECT_EQ(controller->Find("missing"), -1);
}

}  // namespace
}  // namespace engine
