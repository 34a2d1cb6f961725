// The whole game headless, played with keys and a pad only: the main menu's focus order, a
// panel over it opened and closed, a level's drop and pause, as a player without a mouse.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/focus_group.h"
#include "engine/ui/focus_system.h"
#include "game/data/document.h"
#include "game/gameplay/hook.h"
#include "game/gameplay/hook_state.h"
#include "game/menus/setting_panel.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/menu_layout.h"
#include "game/shell/game_manager.h"
#include "tests/game/menus/menu_run.h"

namespace game {
namespace {

class KeyboardTest : public testing::MenuRun {
 protected:
  void Key(SDL_Scancode key) {
    runner_->Key(key, true);
    Frames(1);
    runner_->Key(key, false);
    Frames(1);
  }
  void Pad(SDL_GameControllerButton button) {
    runner_->PadButton(button, true);
    Frames(1);
    runner_->PadButton(button, false);
    Frames(1);
  }
  /// Until the menu shows and has been up long enough to take a confirm.
  void UntilMenuTakesKeys() {
    UntilMenu();
    Frames(static_cast<int>(engine::FocusSystem::kGuardSeconds * 60) + 1);
  }
  engine::FocusSystem* Focus() { return world().GetSystem<engine::FocusSystem>(); }
  /// The path of the focused button under its group ("MainMenu/Buttons/NewGameButton").
  std::string Focused() {
    const engine::Button* button = Focus()->focused();
    if (button == nullptr) return "";
    std::string path = button->gameObject().name();
    for (const engine::GameObject* up = button->gameObject().parent(); up; up = up->parent()) {
      path = up->name() + "/" + path;
    }
    return path;
  }
  std::string Group() {
    const engine::FocusGroup* group = Focus()->TopGroup();
    return group == nullptr ? "" : group->gameObject().name();
  }
};

TEST_F(KeyboardTest, TheMenuIsWalkedInOrderAndItsSettingsPanelOpensAndClosesByKeys) {
  UntilMenuTakesKeys();
  EXPECT_FALSE(Focus()->highlight_shown());
  Key(SDL_SCANCODE_DOWN);  // the first key only shows where the focus is
  EXPECT_TRUE(Focus()->highlight_shown());
  EXPECT_EQ(Focused(), MenuPaths::kNewGameButton) << "Continue is hidden on a first start";
  Key(SDL_SCANCODE_DOWN);
  EXPECT_EQ(Focused(), "MainMenu/Buttons/ClawShopButton");
  Key(SDL_SCANCODE_DOWN);
  EXPECT_EQ(Focused(), MenuPaths::kSettingsButton);
  Key(SDL_SCANCODE_DOWN);
  EXPECT_EQ(Focused(), MenuPaths::kSettingsButton) << "the last button stays";

  Key(SDL_SCANCODE_RETURN);
  auto* panel = Find(MenuPaths::kSettingPanel)->GetComponent<SettingPanel>();
  EXPECT_TRUE(panel->Visible());
  EXPECT_EQ(Group(), "SettingPanel");
  EXPECT_EQ(Focused(), MenuPaths::kSettingMusic);
  Frames(30);  // the panel slides in
  const bool music = Document::Instance()->MusicEnable();
  Pad(SDL_CONTROLLER_BUTTON_A);  // a switch toggles as a tap does
  EXPECT_NE(Document::Instance()->MusicEnable(), music);
  Key(SDL_SCANCODE_DOWN);
  EXPECT_EQ(Focused(), MenuPaths::kSettingVibration);

  Key(SDL_SCANCODE_ESCAPE);  // back is the panel's close button
  EXPECT_FALSE(panel->Visible());
  EXPECT_TRUE(Interactable(MenuPaths::kNewGameButton));
  EXPECT_TRUE(Active(MenuPaths::kMainMenu)) << "the back key stayed with the panel";
  Frames(30);  // the panel slides away
  EXPECT_EQ(Group(), "MainMenu");
  EXPECT_EQ(Focused(), MenuPaths::kSettingsButton) << "the focus returns where it was";
}

TEST_F(KeyboardTest, ALevelIsStartedDroppedAndPausedWithoutAMouse) {
  UntilMenuTakesKeys();
  Key(SDL_SCANCODE_RETURN);  // shows the focus on New game
  Key(SDL_SCANCODE_RETURN);  // presses it
  Frames(5);
  ASSERT_TRUE(MainLoaded());
  auto* claw = Find(MainScenePaths::kClaw)->GetComponent<Hook>();
  ASSERT_NE(claw, nullptr);
  Frames(120);  // the level-target card goes, the countdown starts
  ASSERT_TRUE(claw->IsIdle());
  Key(SDL_SCANCODE_SPACE);
  EXPECT_FALSE(claw->IsIdle()) << "Space drops the claw as a tap on the field does";

  Key(SDL_SCANCODE_P);
  EXPECT_EQ(Manager()->CurrentState(), GameState::PAUSED);
  EXPECT_EQ(Group(), MenuPaths::kPauseMenu);
  EXPECT_EQ(Focused(), MenuPaths::kPauseResume);
  Pad(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(Manager()->CurrentState(), GameState::RUNNING);
  Pad(SDL_CONTROLLER_BUTTON_B);  // the back key pauses a level, and resumes it
  EXPECT_EQ(Manager()->CurrentState(), GameState::PAUSED);
  Frames(static_cast<int>(engine::FocusSystem::kGuardSeconds * 60) + 1);
  Key(SDL_SCANCODE_RETURN);  // Resume
  EXPECT_EQ(Manager()->CurrentState(), GameState::RUNNING);
}

}  // namespace
}  // namespace game
