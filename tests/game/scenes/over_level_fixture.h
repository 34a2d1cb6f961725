#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/headless_runner.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "game/core/event_names.h"
#include "tests/game/gameplay/game_run.h"

namespace game::testing {

/// A part of the level's display built over the real gameplay field of a headless game: the
/// game is started, the level is under way, and `parent_` is a fresh object in "Main" to
/// build under.
/// Pictures go to the test's output folder for a person to look at.
class OverLevelFixture : public ::testing::Test {
 protected:
  /// Starts the game in a fresh data folder named after `prefix` and makes the parent object
  /// `parent_name` in "Main".
  void StartLevel(const std::string& prefix, const std::string& parent_name) {
    dir_ = FreshDataDir(prefix);
    std::string error;
    runner_ = StartGame(dir_, 3, &error);
    ASSERT_NE(runner_, nullptr) << error;
    // Past the level-target card, which covers the field for the level's first second.
    runner_->Frames(70);
    engine::Scene* main = runner_->world().FindScene(SceneNames::MAIN);
    ASSERT_NE(main, nullptr);
    parent_ = main->CreateObject(parent_name);
  }
  void TearDown() override {
    runner_.reset();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  /// The screen rectangle of the UI object at `path` below the parent.
  SDL_FRect ScreenRect(const std::string& path) {
    engine::GameObject* object = parent_->FindChild(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<engine::RectTransform>()->ScreenRect() : SDL_FRect{};
  }

  /// Draws the frame into the output folder as `name` and reads the picture back.
  std::shared_ptr<SDL_Surface> Picture(const std::string& name) {
    const std::filesystem::path path = OutputDir() / name;
    EXPECT_TRUE(runner_->Screenshot(path)) << path;
    return engine::LoadPicture(path);
  }
  /// Share of the pixels of `area` in `picture` that pass `test`.
  static float Share(SDL_Surface* picture, SDL_FRect area,
                     const std::function<bool(SDL_Color)>& test) {
    return ShareOfPixels(picture, area, test);
  }

  static std::filesystem::path OutputDir() {
#ifdef PROSPECTOR_TEST_OUTPUT_DIR
    return PROSPECTOR_TEST_OUTPUT_DIR;
#else
    return std::filesystem::temp_directory_path();
#endif
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
  engine::GameObject* parent_ = nullptr;
};

}  // namespace game::testing
