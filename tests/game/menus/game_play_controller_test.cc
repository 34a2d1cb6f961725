#include "game/menus/game_play_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/time.h"
#include "game/data/document.h"
#include "game/scenes/level_overlay.h"
#include "game/scenes/main_scene.h"
#include "game/shell/game_state.h"
#include "tests/game/menus/menu_run.h"

namespace game {
namespace {

/// A level of the real game, with the gameplay scene's own pause panel at hand.
class GamePlayControllerTest : public testing::MenuRun {
 protected:
  void SetUp() override {
    UntilMenu();
    NewGame();
    Frames(30);  // the new game's click has ended
    engine::GameObject* object = Find(MainScenePaths::kGamePlayController);
    ASSERT_NE(object, nullptr);
    own_ = object->GetComponent<GamePlayController>();
    ASSERT_NE(own_, nullptr);
    ASSERT_FALSE(Active(kPanel)) << "the panel starts closed";
  }
  bool Clicking() { return SoundManager::Instance()->clip_player()->isPlaying(); }

  static inline const std::string kPanel = std::string("Overlay/") + LevelOverlayPaths::kPausePanel;
  GamePlayController* own_ = nullptr;
};

// The panel stops game time by the time scale alone: the game manager stays RUNNING and the
// root pause menu hidden; its resume button sets the time scale back and closes it.
TEST_F(GamePlayControllerTest, PauseAndResumeWorkTheTimeScaleAndLeaveTheGameStateAlone) {
  const float before = Document::Instance()->timer().Counter();
  own_->onclickpausebtn();
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_TRUE(Active(kPanel));
  Frames(30);
  EXPECT_EQ(Manager()->CurrentState(), GameState::RUNNING);
  EXPECT_FALSE(Active(MenuPaths::kPauseMenu));
  const float counter = Document::Instance()->timer().Counter();
  EXPECT_LE(counter, before);
  Frames(30);
  EXPECT_EQ(Document::Instance()->timer().Counter(), counter) << "game time stands still";

  Press("Overlay/" + std::string(LevelOverlayPaths::kPausePanelResume));
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FALSE(Active(kPanel));
}

struct QuitCase {
  bool sound_on;
  bool clicks;
};

class GamePlayQuitTest : public GamePlayControllerTest,
                         public ::testing::WithParamInterface<QuitCase> {};

// Its quit button quits the application, with the click sound only when sound is on.
TEST_P(GamePlayQuitTest, QuitQuitsTheGameWithAClickWhenSoundIsOn) {
  Document::Instance()->SetSoundEnable(GetParam().sound_on);
  own_->onclickpausebtn();
  ASSERT_FALSE(Clicking());
  Press("Overlay/" + std::string(LevelOverlayPaths::kPausePanelQuit));
  EXPECT_EQ(Clicking(), GetParam().clicks);
  const auto frame = runner_->frame();
  Frames(5);
  EXPECT_TRUE(world().quit_requested());
  EXPECT_EQ(runner_->frame(), frame) << "no frame runs after the quit";
}

INSTANTIATE_TEST_SUITE_P(Cases, GamePlayQuitTest,
                         ::testing::Values(QuitCase{true, true}, QuitCase{false, false}));

}  // namespace
}  // namespace game
