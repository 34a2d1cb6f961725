#pragma once

#include <nlohmann/json.hpp>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "game/core/game_script.h"
#include "game/menus/setting_panel.h"

namespace game {

/// The first screen after start-up and the one "ShowMenu" returns to: New game, Continue
/// (shown only once a game has been started) and Settings. Its presses go out on the global
/// channel as button events ("NewGame", "Continue", and a bare click for Settings), which the
/// UI manager acts on; it listens to the settings panel's local channel for "CloseSetting".
class MainMenu : public GameScript {
 public:
  // --- Scene wiring -------------------------------------------------------------------------
  engine::Handle<engine::Button> NewGameButton;
  engine::Handle<engine::Button> ContineButton;
  engine::Handle<engine::Button> SettingsButton;
  /// A panel of the menu that onclickcrossbtn closes; may stay empty.
  engine::Handle<engine::GameObject> settingPanel;
  void set_setting_panel(SettingPanel* panel) { setting_panel_ = panel; }
  SettingPanel* setting_panel() const { return setting_panel_.Get(); }

  // --- Scene-bound handlers -----------------------------------------------------------------
  /// Deactivates the object in settingPanel, if any.
  void onclickcrossbtn();

  // --- Engine hooks -------------------------------------------------------------------------
  /// Takes the global channel, binds the three buttons and listens to the settings panel.
  /// Done when the menu is first shown rather than at its first frame's start phase, which
  /// comes after that frame's input: a tap in the frame the menu appears must not be lost.
  void Awake() override;
  /// Shows Continue exactly when a game has been started (the progress is not a first run).
  void Update() override;
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  void OnNewGame();
  void OnContinue();
  void OnSettings();
  void OnSettingPanelEvent(const GameEventPtr& event);
  void SetButtonsInteractable(bool interactable);

  engine::Handle<SettingPanel> setting_panel_;
  GameEventSubscription on_settings_;
};

}  // namespace game
