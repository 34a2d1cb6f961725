/*
 * Checks the life of singleton components: found or created on first read, kept while scenes come
 * and go, and withheld once the run is over. A run ends for a class when its base quit handler is
 * called or when an instance is destroyed; reads then return null with a warning. That state
 * belongs to the class and not to an object, so a new world has to clear it, which the last test
 * checks by replacing the world.
 */
#include "game/core/singleton.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/log.h"
#include "engine/world.h"
#include "game/core/game_event_controller.h"

namespace game {
namespace {

// Stand-ins named like the game's singletons, since the warning names the class.
class SoundManager : public Singleton<SoundManager> {};
class Document : public Singleton<Document> {};
// Declares its own quit handler, which replaces the base one (as the game manager does).
class GameManager : public Singleton<GameManager> {
 public:
  void OnApplicationQuit() override { ++quits; }
  int quits = 0;
};

constexpr float kFrame = 1.0f / 60;
constexpr const char* kSoundWarning =
    "[Singleton] Instance 'SoundManager' already destroyed. Returning null.";

class SingletonTest : public ::testing::Test {
 protected:
  // `build` fills the root scene, which lets a test place its own instances before the first read.
  // Both scenes are registered here because loading goes by name.
  void LoadRoot(std::function<void(engine::Scene&)> build = [](engine::Scene&) {}) {
    world_->registry().Register("Root", build);
    world_->registry().Register("Main", [](engine::Scene& scene) { scene.CreateObject("Field"); });
    world_->LoadRootScene("Root");
  }
  int CountObjects() const {
    int count = 0;
    world_->ForEachObject([&](engine::GameObject&) { ++count; });
    return count;
  }

  // Optional so that a test can destroy the world and build another within one fixture.
  std::optional<engine::World> world_{std::in_place, engine::World::Options{}};
};

TEST_F(SingletonTest, FirstReadCreatesOnePersistentNamedInstanceWithItsChannel) {
  LoadRoot();
  GameEventController* controller = GameEventController::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->gameObject().name(), "GameEventController (Singleton)");
  // Living in the persistent scene is what lets a created instance survive the unloading of Main
  // below.
  EXPECT_EQ(&controller->gameObject().scene(), &world_->persistent_scene());
  EXPECT_EQ(controller->GameEvent.listener_count(), 0) << "the channel exists at once";
  EXPECT_EQ(GameEventController::Instance(), controller);
  EXPECT_EQ(CountObjects(), 1);

  // Kept across the loading and unloading of a game scene.
  world_->LoadSceneAsync("Main");
  world_->Frame(kFrame);
  world_->UnloadSceneAsync("Main");
  world_->Frame(kFrame);
  EXPECT_EQ(GameEventController::Instance(), controller);
}

TEST_F(SingletonTest, AnAuthoredInstanceIsFoundAndNothingIsCreated) {
  SoundManager* authored = nullptr;
  LoadRoot([&](engine::Scene& scene) {
    authored = scene.CreateObject("Sound")->AddComponent<SoundManager>();
  });
  // An instance already in a scene is preferred to a new one, so the object count stays at one.
  EXPECT_EQ(SoundManager::Instance(), authored);
  EXPECT_EQ(CountObjects(), 1);
  EXPECT_EQ(&authored->gameObject().scene(), world_->root_scene()) << "found ones stay put";
}

TEST_F(SingletonTest, AfterQuitReadsWarnOnceEachExceptForOwnQuitHandler) {
  LoadRoot();
  ASSERT_NE(SoundManager::Instance(), nullptr);
  ASSERT_NE(Document::Instance(), nullptr);
  GameManager* manager = GameManager::Instance();
  // SoundManager and Document use the base quit handler and are shut down by this call.
  // GameManager's override replaces it without calling it, so its class is never marked and its
  // instance can still be read.
  world_->NotifyApplicationQuit();
  EXPECT_EQ(manager->quits, 1);

  engine::LogCapture log;
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  EXPECT_EQ(Document::Instance(), nullptr);
  // The warning is given on each read, not once per class: two reads of SoundManager give two, the
  // single read of Document gives one.
  EXPECT_EQ(log.Count(engine::LogLevel::kWarning, kSoundWarning), 2);
  EXPECT_EQ(log.Count(engine::LogLevel::kWarning,
                      "[Singleton] Instance 'Document' already destroyed. Returning null."),
            1);
  EXPECT_EQ(GameManager::Instance(), manager);
  EXPECT_FALSE(GameManager::IsShuttingDown());
}

TEST_F(SingletonTest, DestroyingAnyInstanceEndsTheRunEvenWithAnotherStanding) {
  GameManager* first = nullptr;
  LoadRoot([&](engine::Scene& scene) {
    first = scene.CreateObject("A")->AddComponent<GameManager>();
    scene.CreateObject("B")->AddComponent<GameManager>();
  });
  ASSERT_EQ(GameManager::Instance(), first);
  world_->Destroy(&first->gameObject());
  world_->Frame(kFrame);

  engine::LogCapture log;
  // The instance on \"B\" is still alive, yet it is not looked up: losing one instance closes the
  // class for the rest of the run.
  EXPECT_EQ(GameManager::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "'GameManager' already destroyed"));
}

TEST_F(SingletonTest, ANewWorldIsANewRun) {
  LoadRoot();
  ASSERT_NE(SoundManager::Instance(), nullptr);
  world_->NotifyApplicationQuit();
  ASSERT_TRUE(SoundManager::IsShuttingDown());

  world_.reset();  // tearing down destroys the instance: never handed out again
  // The second world is built only after the first is fully gone, so the old instance's
  // destruction cannot mark the new run as ended.
  world_.emplace(engine::World::Options{});
  LoadRoot();
  EXPECT_FALSE(SoundManager::IsShuttingDown());
  SoundManager* fresh = SoundManager::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(&fresh->world(), &*world_);
}

}  // namespace
}  // namespace game
