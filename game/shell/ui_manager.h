#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"
#include "game/core/singleton.h"
#include "game/menus/main_menu.h"
#include "game/menus/pause_menu.h"
#include "game/shell/startup.h"

namespace game {

/// Decides which of the root scene's full-screen panels shows (the startup panel, the main
/// menu, the pause menu), with the menu background and the root scene's own camera, which is
/// on only while one of those panels shows. Starts and stops the menu music, and turns the
/// main menu's "NewGame" and "Continue" into a request for the gameplay scene.
class UiManager : public Singleton<UiManager> {
 public:
  // --- Scene wiring -------------------------------------------------------------------------
  void set_startup(Startup* startup) { startup_ = startup; }
  void set_main_menu(MainMenu* menu) { main_menu_ = menu; }
  void set_pause_menu(PauseMenu* menu) { pause_menu_ = menu; }
  void set_background(engine::GameObject* background) { background_ = background; }
  void set_dummy_camera(engine::Camera* camera) { dummy_camera_ = camera; }
  void set_background_audio_clip(std::shared_ptr<engine::AudioClip> clip) {
    background_audio_clip_ = std::move(clip);
  }

  // --- Properties: whether each object is active by its own flag ----------------------------
  bool active_camera_() const;
  void Setactive_camera_(bool v);
  /// The three panels' setters also update the camera (ActiveCamera).
  bool active_main_menu_() const;
  void Setactive_main_menu_(bool v);
  bool active_pause_menu_() const;
  void Setactive_pause_menu_(bool v);
  bool active_startup_() const;
  void Setactive_startup_(bool v);

  // --- Operations ---------------------------------------------------------------------------
  /// The camera is on exactly while at least one of the three panels is.
  void ActiveCamera();
  /// For every event of the global channel and of the startup panel's local channel.
  void OnGameEventHandler(const GameEventPtr& gameEvent);
  /// PAUSED shows the pause menu; any other state hides the main menu and the pause menu.
  void OnGameStateChanged(const StateChangedEventArgs& args);
  /// Raises on the global channel; an empty record is dropped.
  void NotifyEvent(const GameEventPtr& gameEvent);

  // --- Engine hooks -------------------------------------------------------------------------
  /// Listens to the global channel, shows the startup panel alone, listens to the panel.
  void Start() override;
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  void ShowMainMenu();
  void StartGame(bool is_new);
  static bool ActiveSelf(const engine::Component* component);
  static void SetActive(engine::Component* component, bool v);

  engine::Handle<Startup> startup_;
  engine::Handle<MainMenu> main_menu_;
  engine::Handle<PauseMenu> pause_menu_;
  engine::Handle<engine::GameObject> background_;
  engine::Handle<engine::Camera> dummy_camera_;
  std::shared_ptr<engine::AudioClip> background_audio_clip_;
  engine::Handle<GameEventController> game_event_controller_;
  GameEventSubscription on_global_;
  GameEventSubscription on_startup_;
};

}  // namespace game
