#pragma once

#include "engine/scene.h"

namespace game {

/// Paths of the root scene's menu objects, for tests and autoplay scripts.
struct MenuPaths {
  static constexpr const char* kUiManager = "UiManager";
  static constexpr const char* kCamera = "RootCamera";
  static constexpr const char* kBackground = "MenuBackground";
  static constexpr const char* kStartup = "Startup";
  static constexpr const char* kMainMenu = "MainMenu";
  static constexpr const char* kNewGameButton = "MainMenu/Buttons/NewGameButton";
  static constexpr const char* kContinueButton = "MainMenu/Buttons/ContineButton";
  static constexpr const char* kSettingsButton = "MainMenu/Buttons/SettingsButton";
  static constexpr const char* kSettingPanel = "MainMenu/SettingPanel";
  static constexpr const char* kSettingMusic = "MainMenu/SettingPanel/Card/Music";
  static constexpr const char* kSettingVibration = "MainMenu/SettingPanel/Card/Vibration";
  static constexpr const char* kSettingClose = "MainMenu/SettingPanel/Card/Close";
  static constexpr const char* kPauseMenu = "PauseMenu";
  static constexpr const char* kPauseResume = "PauseMenu/Card/Resume";
  static constexpr const char* kPauseMenuButton = "PauseMenu/Card/Menu";
  static constexpr const char* kPauseQuit = "PauseMenu/Card/Quit";
  static constexpr const char* kPauseMusic = "PauseMenu/Card/Music";
  static constexpr const char* kPauseSound = "PauseMenu/Card/Sound";
  static constexpr const char* kPauseLanguage = "PauseMenu/Card/Language";
};

/// Builds the root scene's screens and the UI manager that switches them: the startup panel
/// (shown first), the menu background, the main menu with its settings panel, the pause menu
/// and the root camera. The menus start inactive, so they are created when first shown, after
/// start-up has loaded the saved settings they show.
void BuildMenus(engine::Scene& scene);

}  // namespace game
