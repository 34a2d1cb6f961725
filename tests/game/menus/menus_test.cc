#include <gtest/gtest.h>

#include <string>

#include "engine/prefs.h"
#include "game/data/pref_keys.h"
#include "game/menus/main_menu.h"
#include "game/menus/setting_panel.h"
#include "game/scenes/menu_layout.h"
#include "game/shell/game_manager.h"
#include "tests/game/menus/menu_run.h"

namespace game {
namespace {

using testing::MenuRun;

class MenusTest : public MenuRun {
 protected:
  SettingPanel* Panel() { return Find(MenuPaths::kSettingPanel)->GetComponent<SettingPanel>(); }
  void ToMenuFromLevel() {
    BackKey();
    Press(MenuPaths::kPauseMenuButton);
    Frames(2);
  }
  bool Clicking() { return SoundManager::Instance()->clip_player()->isPlaying(); }
};

// Continue is hidden until a game has been started, then shown, also after a restart.
TEST_F(MenusTest, ContinueIsHiddenOnAFirstRunAndShownAfterANewGame) {
  UntilMenu();
  Frames(1);
  EXPECT_FALSE(Active(MenuPaths::kContinueButton));
  EXPECT_TRUE(Active(MenuPaths::kNewGameButton));
  NewGame();
  ToMenuFromLevel();
  Frames(1);
  EXPECT_TRUE(Active(MenuPaths::kContinueButton));
  Restart();
  UntilMenu();
  Frames(1);
  EXPECT_TRUE(Active(MenuPaths::kContinueButton));
}

// While the settings panel shows, the menu's three buttons cannot be pressed; closing it gives
// them back. The panel slides in and out.
TEST_F(MenusTest, SettingsDisablesTheMenuButtonsUntilClosed) {
  UntilMenu();
  NewGame();
  ToMenuFromLevel();  // so that Continue is there too
  const char* buttons[] = {MenuPaths::kNewGameButton, MenuPaths::kContinueButton,
                           MenuPaths::kSettingsButton};
  auto* rect = Find(MenuPaths::kSettingPanel)->GetComponent<engine::RectTransform>();
  const float hidden_y = rect->anchoredPosition().y;
  EXPECT_LT(hidden_y, -600) << "off the screen while hidden";

  Press(MenuPaths::kSettingsButton);
  EXPECT_TRUE(Panel()->Visible());
  for (const char* button : buttons) EXPECT_FALSE(Interactable(button)) << button;
  Frames(3);
  EXPECT_GT(rect->anchoredPosition().y, hidden_y) << "on its way in";
  EXPECT_LT(rect->anchoredPosition().y, 0);
  Frames(30);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
  for (const char* button : buttons) EXPECT_FALSE(Interactable(button)) << button;

  Press(MenuPaths::kSettingClose);
  EXPECT_FALSE(Panel()->Visible());
  for (const char* button : buttons) EXPECT_TRUE(Interactable(button)) << button;
  Frames(30);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, hidden_y);
}

// Music off pauses the menu music at once; on resumes it from where it stopped. The setting
// survives a restart: the switch shows it, the music stays silent, and on starts it.
TEST_F(MenusTest, MusicSwitchPausesAndResumesAndSurvivesARestart) {
  UntilMenu();
  Press(MenuPaths::kSettingsButton);
  EXPECT_EQ(Look(MenuPaths::kSettingMusic), "switch_music_on");
  Frames(30);
  ASSERT_TRUE(Music()->isPlaying());
  Press(MenuPaths::kSettingMusic);
  EXPECT_FALSE(Music()->isPlaying());
  EXPECT_EQ(Look(MenuPaths::kSettingMusic), "switch_music_off");
  const float at = Music()->time();
  EXPECT_GT(at, 0.4f);
  Frames(30);
  Press(MenuPaths::kSettingMusic);
  EXPECT_TRUE(Music()->isPlaying());
  EXPECT_FLOAT_EQ(Music()->time(), at);

  Press(MenuPaths::kSettingMusic);
  Restart();
  UntilMenu();
  EXPECT_FALSE(Music()->isPlaying());
  Press(MenuPaths::kSettingsButton);
  EXPECT_EQ(Look(MenuPaths::kSettingMusic), "switch_music_off");
  Press(MenuPaths::kSettingMusic);
  EXPECT_TRUE(Music()->isPlaying());
}

// Vibration starts on; each press flips it and writes the same value to both keys, and the
// switch shows the stored state after a restart. It makes no click.
TEST_F(MenusTest, VibrationSwitchWritesBothKeysAndSurvivesARestart) {
  UntilMenu();
  Press(MenuPaths::kSettingsButton);
  EXPECT_EQ(Look(MenuPaths::kSettingVibration), "switch_vibration_on");
  EXPECT_TRUE(SettingPanel::isvibrationon.Get());
  Frames(30);  // the settings button's click has ended
  Press(MenuPaths::kSettingVibration);
  EXPECT_FALSE(Clicking());
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kVibration, -1), 1);
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kSoundOff, -1), 1);
  EXPECT_FALSE(SettingPanel::isvibrationon.Get());
  EXPECT_EQ(Look(MenuPaths::kSettingVibration), "switch_vibration_off");

  Restart();
  UntilMenu();
  Press(MenuPaths::kSettingsButton);
  EXPECT_EQ(Look(MenuPaths::kSettingVibration), "switch_vibration_off");
  Press(MenuPaths::kSettingVibration);
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kVibration, -1), 0);
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kSoundOff, -1), 0);
  EXPECT_EQ(Look(MenuPaths::kSettingVibration), "switch_vibration_on");
}

// The sound switch raises its event before it flips the setting, so switching sound off
// clicks and switching it on does not.
TEST_F(MenusTest, PauseMenuSoundOffClicksOnceAndOnNever) {
  UntilMenu();
  NewGame();
  BackKey();
  ASSERT_TRUE(Active(MenuPaths::kPauseMenu));
  struct Case {
    bool sound_before;
    bool clicks;
    const char* look_after;
  };
  for (const Case& c :
       {Case{true, true, "switch_sound_off"}, Case{false, false, "switch_sound_on"}}) {
    SCOPED_TRACE(c.sound_before);
    Frames(30);  // earlier clicks have ended
    ASSERT_FALSE(Clicking());
    ASSERT_EQ(Document::Instance()->SoundEnable(), c.sound_before);
    Press(MenuPaths::kPauseSound);
    EXPECT_EQ(Clicking(), c.clicks);
    EXPECT_EQ(Document::Instance()->SoundEnable(), !c.sound_before);
    EXPECT_EQ(Look(MenuPaths::kPauseSound), c.look_after);
  }
}

// The language button is shown but cannot be pressed.
TEST_F(MenusTest, PauseMenuLanguageIsShownAndNotPressable) {
  UntilMenu();
  NewGame();
  BackKey();
  EXPECT_TRUE(Active(MenuPaths::kPauseLanguage));
  EXPECT_FALSE(Interactable(MenuPaths::kPauseLanguage));
}

// Music switched in the settings panel shows on the pause menu's switch, and the pause
// menu's switch pauses and resumes the music where it was.
TEST_F(MenusTest, PauseMenuMusicSwitchFollowsTheSettingAndResumesTheMusic) {
  UntilMenu();
  Press(MenuPaths::kSettingsButton);
  Press(MenuPaths::kSettingMusic);  // off
  Press(MenuPaths::kSettingClose);
  NewGame();
  BackKey();
  EXPECT_EQ(Look(MenuPaths::kPauseMusic), "switch_music_off");
  Press(MenuPaths::kPauseMusic);  // on
  EXPECT_EQ(Look(MenuPaths::kPauseMusic), "switch_music_on");
  EXPECT_TRUE(Document::Instance()->MusicEnable());
  Press(MenuPaths::kPauseMenuButton);
  Frames(30);
  ASSERT_TRUE(Music()->isPlaying());
  // The menu button leaves the state paused: the back key runs, then pauses again.
  BackKey();
  BackKey();
  ASSERT_TRUE(Active(MenuPaths::kPauseMenu));
  Press(MenuPaths::kPauseMusic);
  EXPECT_FALSE(Music()->isPlaying());
  const float at = Music()->time();
  Press(MenuPaths::kPauseMusic);
  EXPECT_TRUE(Music()->isPlaying());
  EXPECT_FLOAT_EQ(Music()->time(), at);
}

// Quit saves and ends the game: no frame runs after it.
TEST_F(MenusTest, PauseMenuQuitSavesAndEndsTheGame) {
  UntilMenu();
  NewGame();
  BackKey();
  Press(MenuPaths::kPauseMusic);  // music off, kept in memory until the save
  engine::Prefs::SetString(PrefKeys::kUserSettings, "");
  Press(MenuPaths::kPauseQuit);
  const auto frame = runner_->frame();
  Frames(5);
  EXPECT_TRUE(world().quit_requested());
  EXPECT_EQ(runner_->frame(), frame) << "no frame runs after the quit";
  EXPECT_NE(engine::Prefs::GetString(PrefKeys::kUserSettings).find("\"MusicEnable\":false"),
            std::string::npos);
}

}  // namespace
}  // namespace game
