#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/world.h"
#include "game/core/countdown_timer.h"
#include "game/core/event_names.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"
#include "game/data/document.h"
#include "game/shell/game_manager.h"
#include "game/shell/sound_manager.h"

namespace game::testing {

/// A run with the shell's root scene as the game authors it (event controller, document, sound
/// manager, game manager with its click), the real audio system on SDL's dummy device, a
/// preference store of its own, and two small game scenes "Main" and "Shop". The first frame
/// has run, so the game manager is listening. Every "StateChanged" is recorded.
class ShellFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr float kClickSeconds = 0.25f;

  ShellFixture() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("prospector_shell_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir_);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    engine::World::Options options;
    options.data_dir = dir_;
    world_.emplace(options);
    world_->AddSystem<engine::AudioSystem>(*world_);
    world_->registry().Register("Root", [this](engine::Scene& scene) {
      scene.CreateObject("GameEventController")->AddComponent<GameEventController>();
      engine::GameObject* document = scene.CreateObject("Document");
      document->AddComponent<CountdownTimer>();
      document->AddComponent<Document>();
      scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
      scene.CreateObject("GameManager")->AddComponent<GameManager>()->SetButtonClickClip(click_);
      recorder_ = scene.CreateObject("Recorder");
    });
    for (const char* name : {SceneNames::MAIN, SceneNames::SHOP}) {
      world_->registry().Register(
          name, [name](engine::Scene& scene) { scene.CreateObject(std::string(name) + "Marker"); });
    }
    world_->LoadRootScene("Root");
    state_changes_ = GameEventController::Instance()->GameEvent.Subscribe(
        recorder_.Get(), [this](const GameEventPtr& event) {
          if (const auto* changed = dynamic_cast<const StateChangedEventArgs*>(event.get())) {
            changes_.emplace_back(changed->CurrentState(), changed->NextState());
          }
        });
    Frames(1);
  }
  ~ShellFixture() override {
    world_.reset();
    std::filesystem::remove_all(dir_);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_->Frame(kFrame);
  }
  void Raise(std::shared_ptr<const GameEventArgs> event) {
    GameEventController::Instance()->NotifyEvent(event);
  }
  void Load(const char* scene, bool additive = false) {
    Raise(std::make_shared<LoadSceneEventArgs>(scene, additive));
  }
  /// Releases the back key during the next frame, and runs it.
  void BackKey() {
    world_->input().back_released = true;
    Frames(1);
  }

  GameManager* manager() { return GameManager::Instance(); }
  SoundManager* sound() { return SoundManager::Instance(); }
  Document* document() { return Document::Instance(); }
  /// Whether the one-shot player sounds (the click, when nothing else plays on it).
  bool Clicking() { return sound()->clip_player()->isPlaying(); }
  /// A marker object of a game scene, or nullptr when the scene is not loaded.
  engine::GameObject* Marker(const std::string& scene) {
    return world_->FindObject(scene + "Marker");
  }
  int LoadedCount(const std::string& name) const {
    int count = 0;
    for (engine::Scene* scene : world_->LoadedScenes()) count += scene->name() == name;
    return count;
  }
  std::pair<int, int> LastChange() const {
    return changes_.empty() ? std::pair<int, int>{-1, -1} : changes_.back();
  }

  std::filesystem::path dir_;
  std::optional<engine::World> world_;
  std::shared_ptr<engine::AudioClip> click_ =
      engine::AudioClip::Silent("button_click", kClickSeconds);
  engine::Handle<engine::GameObject> recorder_;
  std::vector<std::pair<int, int>> changes_;
  GameEventSubscription state_changes_;
};

}  // namespace game::testing
