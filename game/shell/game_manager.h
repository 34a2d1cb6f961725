#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"
#include "game/core/singleton.h"
#include "game/data/document.h"
#include "game/shell/game_state.h"
#include "game/shell/sound_manager.h"

namespace game {

/// Owns the game state with its time scale and the game scenes ("Main", "Shop") loaded over
/// the root scene, which replace each other. Listens to the global channel for scene requests,
/// "Resume", "ShowMenu" and "Quit", clicks for every button event, turns the back key into
/// pause and resume, and saves both records whenever the application is paused or quits.
class GameManager : public Singleton<GameManager> {
 public:
  // --- Scene wiring -------------------------------------------------------------------------
  void SetButtonClickClip(std::shared_ptr<engine::AudioClip> clip) {
    button_click_clip_ = std::move(clip);
  }
  void SetPausePanel(engine::GameObject* panel) { pause_panel = panel; }

  // --- Properties ---------------------------------------------------------------------------
  /// The state as stored: writing it changes neither the time scale nor raises an event.
  GameState CurrentState() const { return current_state_; }
  void SetCurrentState(GameState state) { current_state_ = state; }
  /// Game scenes whose loading was started and whose unloading was not, in that order.
  const std::vector<std::string>& scenes_loaded() const { return scenes_loaded_; }

  // --- Operations ---------------------------------------------------------------------------
  /// Sets the state and its time scale (PAUSED 0, RUNNING 1, PREGAME unchanged), then raises
  /// "StateChanged", also when the state stays the same.
  void UpdateState(GameState state);
  void TogglePause();
  /// Loads the scene unless it is already recorded; a load that is not additive first unloads
  /// every recorded scene.
  void LoadScene(const LoadSceneEventArgs& eventArgs);
  void UnloadAll();
  void QuitGame();
  /// Raises on the global channel; an empty record is dropped.
  void NotifyEvent(const GameEventPtr& gameEvent);
  void OnGameEventHandler(const GameEventPtr& gameEvent);

  // --- Engine hooks -------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  /// Saves, and replaces the singleton base's quit handler: the game manager keeps answering
  /// Instance() until it is destroyed.
  void OnApplicationQuit() override;
  void DumpState(nlohmann::ordered_json& out) const override;

  /// Authored reference; nothing in the manager uses it.
  engine::Handle<engine::GameObject> pause_panel;

 private:
  engine::Routine LoadLevel(std::string name);
  engine::Routine UnloadLevel(std::string name);
  void Forget(const std::string& name);
  void Save();
  /// The click sound, when the sound setting is on; it mixes over the effects in progress.
  void PlayClick();

  engine::Handle<GameEventController> game_event_controller_;
  GameEventSubscription on_game_event_;
  std::vector<std::string> scenes_loaded_;
  GameState current_state_ = GameState::PREGAME;
  std::shared_ptr<engine::AudioClip> button_click_clip_;
  engine::Handle<Document> document_;
  engine::Handle<SoundManager> sound_manager_;
};

}  // namespace game
