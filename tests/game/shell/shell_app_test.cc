/*
 * Drives the complete app through a headless runner, using only frames, a button press and the
 * back key, and reads the outcome from the game manager, the loaded scenes and object transforms.
 * Pressing the new-game button leads to a loaded "Main", one back key press to the paused state
 * with time scale 0, and a second to running with time scale 1. The runner holds the world, so the
 * object pointers taken from it are used only before it is reset.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/headless_runner.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "game/app/app.h"
#include "game/core/event_names.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/menu_layout.h"
#include "game/shell/game_manager.h"

namespace game {
namespace {

// The whole game headless: New game in the main menu asks for "Main" and the game manager
// loads it; the back key pauses and resumes the field.
TEST(ShellAppTest, TheGameRunsMainAndTheBackKeyFreezesAndThawsTheField) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("prospector_shell_app_" + std::to_string(::getpid()));
  // A process id can come round again, so files left under the same name are cleared before the
  // world reads the directory.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::World::Options options;
  options.seed = 5;
  options.data_dir = dir;
  options.content_dir = FindContentDir();
  std::string error;
  auto runner = engine::HeadlessRunner::Create(ProspectorApp(), options, &error);
  ASSERT_NE(runner, nullptr) << error;
  runner->Frames(30);  // start-up, then the main menu
  engine::GameObject* new_game = runner->world().FindObject(MenuPaths::kNewGameButton);
  ASSERT_TRUE(new_game != nullptr && new_game->activeInHierarchy());
  new_game->GetComponent<engine::Button>()->Press();
  runner->Frames(3);

  GameManager* manager = GameManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->CurrentState(), GameState::RUNNING);
  EXPECT_EQ(manager->scenes_loaded(), std::vector<std::string>{SceneNames::MAIN});
  ASSERT_NE(runner->world().FindScene(SceneNames::MAIN), nullptr);
  engine::GameObject* rod = runner->world().FindObject(MainScenePaths::kRod);
  engine::GameObject* claw = runner->world().FindObject(MainScenePaths::kClaw);
  ASSERT_TRUE(rod && claw);

  // One full press: down and up each get a frame of their own, so two calls are two separate
  // toggles.
  auto back_key = [&] {
    runner->BackKeyDown();
    runner->Frames(1);
    runner->BackKeyUp();
    runner->Frames(1);
  };
  back_key();
  EXPECT_EQ(manager->CurrentState(), GameState::PAUSED);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
  const float angle = rod->transform().Rotation();
  const engine::Vec3 claw_at = claw->transform().Position();
  runner->Frames(20);
  EXPECT_FLOAT_EQ(rod->transform().Rotation(), angle);
  EXPECT_FLOAT_EQ(claw->transform().Position().x, claw_at.x);
  EXPECT_FLOAT_EQ(claw->transform().Position().y, claw_at.y);

  back_key();
  EXPECT_EQ(manager->CurrentState(), GameState::RUNNING);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
  runner->Frames(20);
  // The pause held the rod at `angle`, so a different value can only come from movement after the
  // resume.
  EXPECT_NE(rod->transform().Rotation(), angle) << "the rod swings again";

  // The world works in `dir`, so it has to go before the directory is removed.
  runner.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game
