/*
 * Checks three ways for a component to be reachable through a static call: the first one created
 * keeps the place, the latest one takes it, or it is looked up when read. The first two are filled
 * from the component's Awake, while the third needs no help from the component. All three must
 * answer null once the instance they would return is destroyed.
 */
#include "game/core/static_instance.h"

#include <gtest/gtest.h>

#include "engine/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;

// Records itself the way the hand-made static instances do, when created.
class Analytics : public engine::Behaviour {
 public:
  // Claim tells the caller whether it got the place.
  void Awake() override { won = FirstCreatedWins<Analytics>::Claim(this); }
  bool won = false;
};
class ClawShop : public engine::Behaviour {
 public:
  void Awake() override { LastCreatedWins<ClawShop>::Record(this); }
};
class VideoAds : public engine::Behaviour {};

class StaticInstanceTest : public ::testing::Test {
 protected:
  StaticInstanceTest() {
    world_.registry().Register("Root", [](engine::Scene&) {});
    world_.registry().Register("Main", [](engine::Scene& scene) {
      scene.CreateObject("Analytics")->AddComponent<Analytics>();
    });
    world_.LoadRootScene("Root");
  }
  engine::World world_{{}};
};

TEST_F(StaticInstanceTest, FirstCreatedWinsAndOutlivesItsScene) {
  Analytics* first = world_.CreateObject("Analytics")->AddComponent<Analytics>();
  EXPECT_TRUE(first->won);
  // A second copy arrives with a game scene and removes itself.
  world_.LoadSceneAsync("Main");
  // The scene load and the removal of the losing copy must both be over before the copies are
  // counted.
  world_.Frame(kFrame);
  world_.Frame(kFrame);
  EXPECT_EQ(FirstCreatedWins<Analytics>::Get(), first);
  int copies = 0;
  // The comparison adds 1 for a matching name and 0 otherwise.
  world_.ForEachObject([&](engine::GameObject& o) { copies += o.name() == "Analytics"; });
  EXPECT_EQ(copies, 1);

  world_.UnloadSceneAsync("Main");
  world_.Frame(kFrame);
  EXPECT_EQ(FirstCreatedWins<Analytics>::Get(), first) << "kept across loads";

  world_.Destroy(&first->gameObject());
  world_.Frame(kFrame);
  EXPECT_EQ(FirstCreatedWins<Analytics>::Get(), nullptr) << "never a dangling pointer";
  Analytics* next = world_.CreateObject("Analytics")->AddComponent<Analytics>();
  EXPECT_TRUE(next->won) << "once the first is gone, a new one takes over";
}

TEST_F(StaticInstanceTest, LastCreatedWins) {
  ClawShop* first = world_.CreateObject("Shop1")->AddComponent<ClawShop>();
  EXPECT_EQ(LastCreatedWins<ClawShop>::Get(), first);
  ClawShop* second = world_.CreateObject("Shop2")->AddComponent<ClawShop>();
  EXPECT_EQ(LastCreatedWins<ClawShop>::Get(), second);
  world_.Destroy(&second->gameObject());
  world_.Frame(kFrame);
  // Shop1 still exists, but only creation records an instance, so nothing puts it back.
  EXPECT_EQ(LastCreatedWins<ClawShop>::Get(), nullptr) << "the older one is not brought back";
}

TEST_F(StaticInstanceTest, FoundOnReadLooksUpButNeverCreates) {
  EXPECT_EQ(FoundOnRead<VideoAds>::Get(), nullptr);
  int objects = 0;
  world_.ForEachObject([&](engine::GameObject&) { ++objects; });
  // The failed read above must leave no object behind, unlike a singleton that creates itself on
  // demand.
  EXPECT_EQ(objects, 0);
  VideoAds* ads = world_.CreateObject("Ads")->AddComponent<VideoAds>();
  EXPECT_EQ(FoundOnRead<VideoAds>::Get(), ads);
  world_.Destroy(&ads->gameObject());
  world_.Frame(kFrame);
  // The lookup that succeeded before must not keep handing out the destroyed component.
  EXPECT_EQ(FoundOnRead<VideoAds>::Get(), nullptr);
}

}  // namespace
}  // namespace game
