#pragma once

#include "engine/object.h"
#include "engine/ui/button.h"

namespace game {

/// Paths of the level overlay's objects below the parent given to its builders.
struct LevelOverlayPaths {
  static constexpr const char* kHint = "OverlayCanvas/FirstTimeHint";
  static constexpr const char* kPauseButton = "OverlayCanvas/PauseButton";
  static constexpr const char* kPausePanel = "PausePanel";
  static constexpr const char* kPausePanelResume = "PausePanel/Card/Resume";
  static constexpr const char* kPausePanelQuit = "PausePanel/Card/Quit";
};

/// The gameplay scene's own pause panel: its holder (hidden) and its two buttons.
struct PausePanelParts {
  engine::GameObject* panel = nullptr;
  engine::Button* resume = nullptr;
  engine::Button* quit = nullptr;
};

/// The overlay's canvas under `parent`, over the field and the HUD, below the popup cards.
engine::GameObject* BuildOverlayCanvas(engine::GameObject& parent);

/// The first-time hint on the overlay canvas, hidden: the level controller shows it. It takes
/// no touches, so the tap it asks for reaches the field under it.
engine::GameObject* BuildFirstTimeHint(engine::GameObject& canvas);

/// The round pause button on the overlay canvas, beside the time plate.
engine::Button* BuildPauseButton(engine::GameObject& canvas);

/// The gameplay scene's own pause panel under `parent`, on a canvas of its own over the whole
/// level, popup cards included, and hidden: a card with a resume and a quit button.
PausePanelParts BuildPausePanel(engine::GameObject& parent);

}  // namespace game
