/*
 * Loads and unloads scenes in a world and checks which objects live on. The fixture registers a
 * builder for each scene name, and the world runs it when that scene is loaded. Async loads and
 * unloads are only queued by the call and carried out in the next frame, so the tests step one
 * frame before they look at the result. Recorders note their lifecycle calls in a shared journal
 * under their own tag. An object goes with the scene it belongs to at that time, which parenting
 * or keeping it can change.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "tests/engine/recorder.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    // The builders must be registered before LoadRootScene asks for "Root". They run later and
    // reach the journal through this, so they are usable only while the fixture lives.
    world_.registry().Register("Root", [this](Scene& s) {
      s.CreateObject("Keeper")->AddComponent<testing::Recorder>("root", &journal_);
    });
    world_.registry().Register("Main", [this](Scene& s) {
      GameObject* level = s.CreateObject("Level");
      level->AddComponent<testing::Recorder>("main", &journal_);
      s.CreateObject("Field", level);
    });
    world_.LoadRootScene("Root");
  }
  std::vector<std::string> SceneNames() const {
    std::vector<std::string> names;
    for (Scene* s : world_.LoadedScenes()) names.push_back(s->name());
    return names;
  }

  // Declared before world_ and so destroyed after it, because the recorders in the world hold a
  // pointer to it.
  std::vector<std::string> journal_;
  World world_{{}};
};

TEST_F(SceneTest, AdditiveLoadAndUnloadCompleteOnTheNextFrame) {
  auto load = world_.LoadSceneAsync("Main");
  ASSERT_TRUE(load);
  EXPECT_FALSE(load->isDone());
  // Nothing is built by the call itself; the objects appear only with the next frame.
  EXPECT_EQ(world_.FindObject("Level"), nullptr);
  world_.Frame(kFrame);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Root", "Main"}));
  ASSERT_NE(world_.FindObject("Level/Field"), nullptr);
  EXPECT_EQ(testing::Recorder::For(journal_, "main").front(), "Awake");

  auto unload = world_.UnloadSceneAsync("Main");
  ASSERT_TRUE(unload);
  EXPECT_FALSE(unload->isDone());
  world_.Frame(kFrame);
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Root"}));
  EXPECT_EQ(testing::Recorder::For(journal_, "main").back(), "OnDestroy");
  EXPECT_NE(world_.FindObject("Keeper"), nullptr);
}

TEST_F(SceneTest, UnknownNamesAndTheRootSceneGiveNoOperation) {
  EXPECT_EQ(world_.LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(world_.UnloadSceneAsync("Main"), nullptr) << "not loaded";
  EXPECT_EQ(world_.UnloadSceneAsync("Root"), nullptr) << "the root scene is never unloaded";
  world_.Frame(kFrame);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Root"}));
}

TEST_F(SceneTest, UnloadQueuedBehindItsLoadIsAccepted) {
  // Replacing one game scene with another within one call: unload, then load.
  ASSERT_TRUE(world_.LoadSceneAsync("Main"));
  // Main is not loaded yet, but its queued load is enough for the unload to be accepted. That
  // unload claims the one instance there will be, so another is refused. Both run in order in the
  // single frame below.
  ASSERT_TRUE(world_.UnloadSceneAsync("Main"));
  EXPECT_EQ(world_.UnloadSceneAsync("Main"), nullptr) << "only one instance will exist";
  world_.Frame(kFrame);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Root"}));
}

TEST_F(SceneTest, KeptObjectsSurviveTheUnloadOfTheirScene) {
  world_.LoadSceneAsync("Main");
  world_.Frame(kFrame);
  GameObject* level = world_.FindObject("Level");
  // Moves the object with its children into the persistent scene, which then shows up in the list
  // under its own name. The pointer stays valid over the unload.
  world_.DontDestroyOnLoad(level);
  world_.UnloadSceneAsync("Main");
  world_.Frame(kFrame);
  EXPECT_EQ(world_.FindObject("Level/Field"), level->FindChild("Field"));
  EXPECT_EQ(&level->scene(), &world_.persistent_scene());
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Root", "DontDestroyOnLoad"}));
}

TEST_F(SceneTest, ObjectsParentedAcrossScenesGoWithTheirParent) {
  world_.LoadSceneAsync("Main");
  world_.Frame(kFrame);
  GameObject* field = world_.FindObject("Level/Field");
  GameObject* keeper = world_.FindObject("Keeper");
  // A root-scene object put under a game-scene object goes when that scene goes...
  Handle<GameObject> visitor(world_.CreateObject("Visitor"));
  visitor->SetParent(field);
  EXPECT_EQ(&visitor->scene(), &field->scene());
  // ...and a game-scene object put under a root-scene object stays with it.
  Handle<GameObject> level(world_.FindObject("Level"));
  GameObject* stray = world_.CreateObject("Stray", level.Get());
  // Stray is created under Level in Main; the new parent takes it into the root scene before Main
  // goes.
  stray->SetParent(keeper);
  world_.UnloadSceneAsync("Main");
  world_.Frame(kFrame);
  EXPECT_FALSE(visitor);
  EXPECT_FALSE(level);
  EXPECT_EQ(world_.FindObject("Keeper/Stray"), stray);
  EXPECT_EQ(keeper->children().size(), 1u);
}

TEST_F(SceneTest, PrefabCopiesAreBuiltBeforeTheyWake) {
  // Starts at -1, so an Awake that never ran cannot be mistaken for one that saw no children.
  int awake_saw_children = -1;
  struct Probe : Behaviour {
    int* saw;
    explicit Probe(int* s) : saw(s) {}
    void Awake() override { *saw = static_cast<int>(gameObject().children().size()); }
  };
  const Prefab prefab("Nugget", [&](GameObject& object) {
    // The component is added before the child on purpose. Were Awake to run inside AddComponent it
    // would see 0 children; seeing 1 shows that it waits until the whole builder has run.
    object.AddComponent<Probe>(&awake_saw_children);
    world_.CreateObject("Shine", &object);
  });
  GameObject* parent = world_.CreateObject("Field");
  parent->transform().SetLocalPosition({1, 1, 0});
  // The position given is in world space. With the parent at (1, 1) the local one becomes (3 - 1,
  // 4 - 1) = (2, 3).
  GameObject* copy = world_.Instantiate(prefab, {3, 4, 0}, parent);
  EXPECT_EQ(awake_saw_children, 1);
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(copy->transform().Position(), (Vec3{3, 4, 0}));
  EXPECT_EQ(copy->transform().LocalPosition(), (Vec3{2, 3, 0}));
}

}  // namespace
}  // namespace engine
