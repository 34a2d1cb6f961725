#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/platform/headless_runner.h"
#include "engine/pressable.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "game/core/event_names.h"
#include "game/scenes/menu_layout.h"
#include "game/shell/game_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_manager.h"
#include "tests/game/gameplay/game_run.h"

namespace game::testing {

/// The whole game headless on a data folder of the test's own, which survives Restart, with
/// the player's presses on the root scene's menus and a count of log lines.
class MenuRun : public ::testing::Test {
 protected:
  MenuRun() : dir_(FreshDataDir("prospector_menus")) {
    previous_sink_ = engine::Log::SetSink([this](engine::LogLevel, const std::string& text) {
      if (text == "check") ++checks_;
    });
    Start();
  }
  ~MenuRun() override {
    runner_.reset();
    engine::Log::SetSink(std::move(previous_sink_));
    std::filesystem::remove_all(dir_);
  }

  /// Quits (the game saves, as when the window closes) and starts the game again.
  void Restart() {
    runner_->world().NotifyApplicationQuit();
    runner_.reset();
    Start();
  }

  void Frames(int count) { runner_->Frames(count); }
  /// Runs frames until the main menu shows (start-up takes 0.3 s); fails after 2 s.
  void UntilMenu() {
    for (int i = 0; i < 120 && !Active(MenuPaths::kMainMenu); ++i) Frames(1);
    ASSERT_TRUE(Active(MenuPaths::kMainMenu)) << "the main menu never showed";
  }
  /// A player's click on the button at `path`: it must be there, shown and pressable.
  void Press(const std::string& path) {
    engine::Button* button = ButtonAt(path);
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->gameObject().activeInHierarchy()) << path << " is hidden";
    ASSERT_TRUE(button->interactable()) << path << " is not interactable";
    button->Press();
  }
  void BackKey() {
    runner_->BackKeyDown();
    Frames(1);
    runner_->BackKeyUp();
    Frames(1);
  }
  /// Starts a new game from the menu and lets the level come up.
  void NewGame() {
    Press(MenuPaths::kNewGameButton);
    Frames(5);
  }

  engine::GameObject* Find(const std::string& path) { return runner_->world().FindObject(path); }
  bool Active(const std::string& path) {
    engine::GameObject* object = Find(path);
    return object != nullptr && object->activeInHierarchy();
  }
  engine::Button* ButtonAt(const std::string& path) {
    engine::GameObject* object = Find(path);
    return object == nullptr ? nullptr : object->GetComponent<engine::Button>();
  }
  bool Interactable(const std::string& path) {
    engine::Button* button = ButtonAt(path);
    return button != nullptr && button->interactable();
  }
  /// The picture a button shows.
  std::string Look(const std::string& path) {
    engine::GameObject* object = Find(path);
    const auto* image = object == nullptr ? nullptr : object->GetComponent<engine::Image>();
    return image == nullptr || image->sprite() == nullptr ? "" : image->sprite()->name();
  }
  bool CameraOn() { return Active(MenuPaths::kCamera); }
  engine::AudioSource* Music() { return SoundManager::Instance()->background_player(); }
  std::string MusicClip() { return Music()->clip() == nullptr ? "" : Music()->clip()->name(); }
  GameManager* Manager() { return GameManager::Instance(); }
  bool MainLoaded() { return runner_->world().FindScene(SceneNames::MAIN) != nullptr; }
  engine::World& world() { return runner_->world(); }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
  int checks_ = 0;

 private:
  void Start() {
    std::string error;
    runner_ = StartGame(dir_, 3, &error, /*new_game=*/false);
    ASSERT_NE(runner_, nullptr) << error;
  }

  engine::Log::Sink previous_sink_;
};

}  // namespace game::testing
