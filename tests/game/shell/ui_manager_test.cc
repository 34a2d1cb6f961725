#include "game/shell/ui_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/time.h"
#include "game/core/event_names.h"
#include "game/scenes/menu_layout.h"
#include "game/shell/startup.h"
#include "tests/game/menus/menu_run.h"

namespace game {
namespace {

using testing::MenuRun;

class UiManagerTest : public MenuRun {
 protected:
  /// Back to the main menu from a level, the way a player does: pause, then the menu button.
  void ToMenuFromLevel() {
    BackKey();
    Press(MenuPaths::kPauseMenuButton);
    Frames(2);
  }
};

// The startup panel shows from the first frame; the menu replaces it 0.3 s of game time after
// that frame, with the menu music playing exactly when music is on (a stored setting, so the
// music-off case turns it off in a first run).
TEST_F(UiManagerTest, StartupShowsTheMenuAfterAShortWaitWithTheMenuMusic) {
  for (const bool music_on : {true, false}) {
    SCOPED_TRACE(music_on);
    if (!music_on) {
      UntilMenu();
      Press(MenuPaths::kSettingsButton);
      Press(MenuPaths::kSettingMusic);
      Restart();
    }
    Frames(1);
    EXPECT_TRUE(Active(MenuPaths::kStartup));
    EXPECT_FALSE(Active(MenuPaths::kMainMenu));
    EXPECT_FALSE(Active(MenuPaths::kPauseMenu));
    EXPECT_TRUE(CameraOn());
    EXPECT_EQ(Manager()->CurrentState(), GameState::PREGAME);
    const double first_frame = engine::Time::Now();
    while (!Active(MenuPaths::kMainMenu) && engine::Time::Now() - first_frame < 1) Frames(1);
    const double waited = engine::Time::Now() - first_frame;
    EXPECT_GE(waited, Startup::kShowSeconds - 1e-4);
    EXPECT_LT(waited, Startup::kShowSeconds + engine::HeadlessRunner::kFrameTime + 1e-4);
    EXPECT_FALSE(Active(MenuPaths::kStartup));
    EXPECT_TRUE(Active(MenuPaths::kBackground));
    EXPECT_TRUE(CameraOn());
    EXPECT_EQ(MusicClip(), "music_menu");
    EXPECT_EQ(Music()->isPlaying(), music_on);
    EXPECT_FALSE(MainLoaded());
  }
}

// New game and Continue both hide the menu, stop its music and load the level; only a new
// game writes "check" on the log.
TEST_F(UiManagerTest, NewGameAndContinueLoadTheLevelAndOnlyANewGameLogsCheck) {
  UntilMenu();
  NewGame();
  ToMenuFromLevel();
  ASSERT_TRUE(Active(MenuPaths::kMainMenu));
  struct Case {
    const char* button;
    int checks;
  };
  for (const Case& c : {Case{MenuPaths::kContinueButton, 0}, Case{MenuPaths::kNewGameButton, 1}}) {
    SCOPED_TRACE(c.button);
    checks_ = 0;
    Press(c.button);
    EXPECT_EQ(checks_, c.checks);
    EXPECT_FALSE(Active(MenuPaths::kMainMenu));
    EXPECT_FALSE(Active(MenuPaths::kBackground));
    EXPECT_FALSE(CameraOn());
    EXPECT_EQ(MusicClip(), "");
    EXPECT_EQ(Manager()->CurrentState(), GameState::RUNNING);
    Frames(3);
    EXPECT_TRUE(MainLoaded());
    ToMenuFromLevel();
  }
}

// Pausing a level shows the pause menu over it with the root camera on; Resume hides the
// menu and turns the camera off again.
TEST_F(UiManagerTest, PauseOverALevelShowsThePauseMenuAndResumeHidesIt) {
  UntilMenu();
  NewGame();
  ASSERT_TRUE(MainLoaded());
  EXPECT_FALSE(CameraOn());
  BackKey();
  EXPECT_EQ(Manager()->CurrentState(), GameState::PAUSED);
  EXPECT_TRUE(Active(MenuPaths::kPauseMenu));
  EXPECT_FALSE(Active(MenuPaths::kMainMenu));
  EXPECT_TRUE(CameraOn());
  Press(MenuPaths::kPauseResume);
  EXPECT_EQ(Manager()->CurrentState(), GameState::RUNNING);
  EXPECT_FALSE(Active(MenuPaths::kPauseMenu));
  EXPECT_FALSE(CameraOn());
  EXPECT_TRUE(MainLoaded());
}

// The pause menu's menu button leaves the level for the main menu with its music; the state
// stays paused, so the back key then toggles it: the pause menu shows over the main menu, and
// the next toggle to running hides only the pause menu, since no level is there to resume.
TEST_F(UiManagerTest, BackKeyInTheMainMenuAfterALevelKeepsTheMenu) {
  UntilMenu();
  NewGame();
  ToMenuFromLevel();
  EXPECT_FALSE(MainLoaded());
  EXPECT_TRUE(Active(MenuPaths::kMainMenu));
  EXPECT_FALSE(Active(MenuPaths::kPauseMenu));
  EXPECT_EQ(MusicClip(), "music_menu");
  EXPECT_TRUE(Music()->isPlaying());
  EXPECT_EQ(Manager()->CurrentState(), GameState::PAUSED);
  for (const GameState expected : {GameState::RUNNING, GameState::PAUSED, GameState::RUNNING}) {
    BackKey();
    EXPECT_EQ(Manager()->CurrentState(), expected);
    EXPECT_TRUE(Active(MenuPaths::kMainMenu));
    EXPECT_EQ(Active(MenuPaths::kPauseMenu), expected == GameState::PAUSED);
    EXPECT_TRUE(CameraOn());
  }
}

}  // namespace
}  // namespace game
