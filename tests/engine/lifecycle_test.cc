/*
 * Drives a World frame by frame and checks which behaviour hooks run, in what order and for which
 * objects. Recorder components append "name:Hook" entries to one shared journal, and the tests
 * compare the entries of one name with an expected list. Creation and activation hooks appear at
 * once, while updates and destruction need a call to Frame. The last test covers transforms alone,
 * without the journal.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/world.h"
#include "tests/engine/recorder.h"

namespace engine {
namespace {

using testing::Recorder;
using Hooks = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60;

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() {
    // The scene is registered with an empty builder, so each test begins with no objects.
    // Registration has to come before the load that names it.
    world_.registry().Register("Root", [](Scene&) {});
    world_.LoadRootScene("Root");
  }
  // Picks one recorder's entries out of the shared journal, with the name prefix removed, so
  // "a:Awake" is returned as "Awake".
  Hooks Of(const std::string& name) const { return Recorder::For(journal_, name); }

  std::vector<std::string> journal_;  // outlives the world, whose teardown still reports
  World world_{{}};
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartPrecedesTheFirstUpdate) {
  GameObject* object = world_.CreateObject("A");
  object->AddComponent<Recorder>("a", &journal_);
  EXPECT_EQ(Of("a"), (Hooks{"Awake", "OnEnable"})) << "creation hooks run inside AddComponent";
  // At 60 frames per second the first 0.02 s step comes in the second frame.
  world_.Frame(kFrame);
  world_.Frame(kFrame);
  world_.Destroy(object);
  EXPECT_EQ(Of("a").back(), "LateUpdate") << "destruction waits for the end of the frame";
  world_.Frame(kFrame);
  // Three frames add up to 0.05 s, which holds two 0.02 s steps, so the second and third frames
  // have a FixedUpdate and the first has none. Destroy was called before the third frame, yet that
  // frame still runs in full before OnDisable and OnDestroy.
  EXPECT_EQ(Of("a"),
            (Hooks{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "FixedUpdate", "Update",
                   "LateUpdate", "FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

// A behaviour that creates another one in the middle of its Update.
class Spawner : public Behaviour {
 public:
  explicit Spawner(std::vector<std::string>* journal) : journal_(journal) {}
  void Update() override {
    if (spawned_) return;
    // Without this flag each later frame would add another child, whose entries would mix with the
    // first one's under the same name.
    spawned_ = true;
    world().CreateObject("Child")->AddComponent<Recorder>("child", journal_);
  }

 private:
  std::vector<std::string>* journal_;
  bool spawned_ = false;
};

TEST_F(LifecycleTest, ObjectCreatedMidFrameStartsBeforeItsFirstUpdateNextFrame) {
  world_.CreateObject("S")->AddComponent<Spawner>(&journal_);
  world_.Frame(kFrame);
  // Created during Update: this frame's Update pass does not visit it, LateUpdate neither
  // (it has not started), and the next frame starts it before any update.
  EXPECT_EQ(Of("child"), (Hooks{"Awake", "OnEnable"}));
  // Both frames together last 0.033 s, so this one contains the first fixed step. Start precedes
  // even that step, not just Update.
  world_.Frame(kFrame);
  EXPECT_EQ(Of("child"),
            (Hooks{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilTheWholeTreeIsWired) {
  Recorder* parent_recorder = nullptr;
  {
    // Awake and OnEnable are held back until this object is destroyed at the closing brace, so the
    // journal must still be empty inside the block.
    World::BuildScope scope(world_);
    GameObject* parent = world_.CreateObject("P");
    parent_recorder = parent->AddComponent<Recorder>("p", &journal_);
    world_.CreateObject("C", parent)->AddComponent<Recorder>("c", &journal_);
    EXPECT_TRUE(journal_.empty());
  }
  // The parent comes before its child, and each recorder gets both of its hooks before the next
  // one gets any.
  EXPECT_EQ(journal_, (Hooks{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
  EXPECT_TRUE(parent_recorder->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndChildrenFollowParents) {
  GameObject* parent = world_.CreateObject("P");
  GameObject* child = world_.CreateObject("C", parent);
  // The parent is switched off before the recorder is added; otherwise Awake would run inside
  // AddComponent.
  parent->SetActive(false);
  child->AddComponent<Recorder>("c", &journal_);
  EXPECT_TRUE(Of("c").empty()) << "no Awake on an inactive object";
  world_.Frame(kFrame);
  EXPECT_TRUE(Of("c").empty());
  parent->SetActive(true);
  EXPECT_EQ(Of("c"), (Hooks{"Awake", "OnEnable"}));
  // The child's own flag goes off first and produces the single OnDisable. Switching the parent
  // off and on afterwards adds no entry, because the child is inactive throughout.
  child->SetActive(false);
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(Of("c"), (Hooks{"Awake", "OnEnable", "OnDisable"}))
      << "a child whose own flag is off stays inactive when its parent comes back";
  EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledBehaviourIsNotUpdatedAndStartWaitsForEnabling) {
  auto* recorder = world_.CreateObject("A")->AddComponent<Recorder>("a", &journal_);
  // OnDisable follows at once, but Start has not run yet. It stays pending through the disabled
  // frame and comes in the first frame after enabling, behind the second OnEnable.
  recorder->set_enabled(false);
  world_.Frame(kFrame);
  EXPECT_EQ(Of("a"), (Hooks{"Awake", "OnEnable", "OnDisable"}));
  recorder->set_enabled(true);
  world_.Frame(kFrame);
  EXPECT_EQ(Of("a"), (Hooks{"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "FixedUpdate",
                            "Update", "LateUpdate"}));
}

// Only LateUpdate of its own; its Update enables `wakes` once.
class LateOnly : public Behaviour {
 public:
  explicit LateOnly(std::vector<std::string>* journal) : journal_(journal) {}
  void Update() override {
    if (wakes) wakes->set_enabled(true);
    // Cleared after use, so a target that is disabled again later stays disabled.
    wakes = nullptr;
  }
  // Written in the recorders' "name:Hook" form so that Of("late") can find it.
  void LateUpdate() override { journal_->push_back("late:LateUpdate"); }
  // Not owned. It has to point to a live behaviour when the next Update runs.
  Behaviour* wakes = nullptr;

 private:
  std::vector<std::string>* journal_;
};

// The passes skip hooks a class left empty; which ones that is follows each behaviour when
// destroyed ones ahead of it are swept out of the list, and a started behaviour enabled during
// a pass by one ahead of it is still visited later in that pass.
TEST_F(LifecycleTest, PassesFollowEachBehaviourThroughSweepsAndEnablingDuringAPass) {
  std::vector<GameObject*> doomed;
  // These come first in creation order, so removing them shifts the position of every behaviour
  // the test watches.
  for (int i = 0; i < 3; ++i) {
    doomed.push_back(world_.CreateObject("Doomed"));
    doomed.back()->AddComponent<Behaviour>();  // every hook the empty one
  }
  auto* late = world_.CreateObject("Late")->AddComponent<LateOnly>(&journal_);
  Recorder* recorder = world_.CreateObject("Woken")->AddComponent<Recorder>("woken", &journal_);
  world_.Frame(kFrame);
  // The recorder has already started in the frame before, so enabling it again later must not
  // bring a second Start.
  recorder->set_enabled(false);
  for (GameObject* object : doomed) world_.Destroy(object);
  // The doomed objects go at the end of this frame. The next frame is then the first to run its
  // passes over the shortened list.
  world_.Frame(kFrame);
  world_.Frame(kFrame);
  EXPECT_EQ(Of("late"), (Hooks{"LateUpdate", "LateUpdate", "LateUpdate"}));
  EXPECT_EQ(Of("woken"),
            (Hooks{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable"}));

  // This frame does hold a fixed step, but it comes before the Update pass that enables the
  // recorder. The recorder therefore gets Update and LateUpdate and no FixedUpdate.
  late->wakes = recorder;
  world_.Frame(kFrame);
  EXPECT_EQ(Of("woken"), (Hooks{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable",
                                "OnEnable", "Update", "LateUpdate"}))
      << "enabled in this Update pass by a behaviour ahead of it";
  EXPECT_EQ(Of("late").size(), 4u);

  // Made once the passes know every behaviour: it joins them from its first frame on.
  world_.CreateObject("New")->AddComponent<Recorder>("new", &journal_);
  world_.Frame(kFrame);
  world_.Frame(kFrame);
  EXPECT_EQ(Of("new"), (Hooks{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                              "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(LifecycleTest, HandlesSeeDestructionAndDelayedDestroyWaitsInGameTime) {
  GameObject* now = world_.CreateObject("Now");
  GameObject* later = world_.CreateObject("Later");
  // Handles can be asked about an object after its destruction, when the raw pointers now and
  // later must no longer be followed.
  Handle<GameObject> now_handle(now);
  Handle<Recorder> later_recorder(later->AddComponent<Recorder>("l", &journal_));
  world_.Destroy(now);
  world_.Destroy(later, 0.5f);
  EXPECT_TRUE(now_handle) << "alive until the end of the frame";
  world_.Frame(kFrame);
  EXPECT_FALSE(now_handle);
  EXPECT_TRUE(now_handle.WasDestroyed());
  EXPECT_EQ(world_.FindObject("Now"), nullptr);

  // The scale is set through a static call rather than on world_, and has to return to 1 before
  // the delay can run on. The 120 frozen frames last 2 s, four times the delay.
  Time::SetTimeScale(0);
  for (int i = 0; i < 120; ++i) world_.Frame(kFrame);
  EXPECT_TRUE(later_recorder) << "a delayed destruction stands still while time is frozen";
  Time::SetTimeScale(1);
  // Due 0.5 s after the call; one frame of game time passed before the freeze.
  for (int i = 0; i < 28; ++i) world_.Frame(kFrame);
  EXPECT_TRUE(later_recorder);
  world_.Frame(kFrame);
  EXPECT_FALSE(later_recorder);
  EXPECT_EQ(Of("l").back(), "OnDestroy");
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
  GameObject* parent = world_.CreateObject("P");
  Handle<GameObject> child(world_.CreateObject("C", parent));
  // A grandchild shows that destruction goes down the whole tree and not just one level, though
  // only the parent is passed to Destroy.
  world_.CreateObject("G", child.Get())->AddComponent<Recorder>("g", &journal_);
  world_.Destroy(parent);
  world_.Frame(kFrame);
  EXPECT_FALSE(child);
  EXPECT_EQ(Of("g").back(), "OnDestroy");
  EXPECT_TRUE(world_.root_scene()->objects().empty());
}

TEST_F(LifecycleTest, ApplicationPauseAndQuitReachActiveBehaviours) {
  world_.CreateObject("A")->AddComponent<Recorder>("a", &journal_);
  GameObject* off = world_.CreateObject("Off");
  off->AddComponent<Recorder>("off", &journal_);
  off->SetActive(false);
  // No frame has run, so neither recorder has started. The notifications still reach the active
  // one, which shows that they do not wait for Start.
  world_.NotifyApplicationPause(true);
  world_.NotifyApplicationPause(false);
  world_.NotifyApplicationQuit();
  EXPECT_EQ(Of("a"), (Hooks{"Awake", "OnEnable", "Pause", "Resume", "Quit"}));
  EXPECT_EQ(Of("off"), (Hooks{"Awake", "OnEnable", "OnDisable"}));
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
  GameObject* hidden = world_.CreateObject("Hidden");
  Recorder* inactive = hidden->AddComponent<Recorder>("h", &journal_);
  // The recorder was active when added, so it has been through Awake; the search skips it purely
  // because its object is inactive now.
  hidden->SetActive(false);
  EXPECT_EQ(world_.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(world_.FindObjectOfType<Recorder>(/*include_inactive=*/true), inactive);
  Recorder* active = world_.CreateObject("Shown")->AddComponent<Recorder>("s", &journal_);
  EXPECT_EQ(world_.FindObjectOfType<Recorder>(), active);
}

TEST(TransformTest, WorldAndLocalSpacesAgreeUnderRotationScaleAndMirroring) {
  World world({});
  world.LoadRootScene("Root");
  GameObject* parent = world.CreateObject("P");
  parent->transform().SetLocalPosition({2, 1, 0});
  parent->transform().SetLocalRotation(90);
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* child = world.CreateObject("C", parent);
  child->transform().SetLocalPosition({1, 0, 0});
  // The local point (1, 0) is doubled to (2, 0), turned a quarter to (0, 2) and moved by (2, 1),
  // giving (2, 3).
  const Vec3 p = child->transform().Position();
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.y, 3, 1e-5);
  child->transform().SetPosition({5, 5, 0});
  EXPECT_NEAR(child->transform().Position().x, 5, 1e-5);
  EXPECT_NEAR(child->transform().Position().y, 5, 1e-5);
  child->transform().SetRotation(30);
  EXPECT_NEAR(child->transform().Rotation(), 30, 1e-4);
  // The world angle is the parent's 90 plus the local angle, so a world angle of 30 needs 30 - 90
  // = -60.
  EXPECT_NEAR(child->transform().LocalRotation(), -60, 1e-4);

  parent->transform().SetLocalRotation(0);
  parent->transform().SetLocalScale({-1, 1, 1});
  child->transform().SetLocalRotation(20);
  EXPECT_NEAR(child->transform().Rotation(), -20, 1e-4) << "a mirrored parent turns the other way";
  // Under the mirrored parent the local angle has to be -45 for the world angle to read 45.
  child->transform().SetRotation(45);
  EXPECT_NEAR(child->transform().Rotation(), 45, 1e-4);

  GameObject* other = world.CreateObject("O");
  other->transform().SetLocalPosition({10, 0, 0});
  // The new parent is neither turned nor mirrored, so the local rotation must change for the world
  // angle to stay at 45. The object's path changes with its parent too, and lookup by path
  // follows.
  child->SetParent(other);
  EXPECT_NEAR(child->transform().Rotation(), 45, 1e-4) << "re-parenting keeps the world pose";
  EXPECT_EQ(child->Path(), "O/C");
  EXPECT_EQ(world.FindObject("O/C"), child);
}

}  // namespace
}  // namespace engine
