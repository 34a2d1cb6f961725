// The HUD and the cards laid over the real gameplay field, headless: where they sit, whether
// the longest numbers fit, and pictures of each for a person to look at.
#include "game/scenes/hud_layout.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/headless_runner.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/app/app.h"
#include "game/core/event_names.h"
#include "game/scenes/main_scene.h"
#include "tests/game/gameplay/game_run.h"
#include "tests/game/scenes/over_level_fixture.h"

namespace game {
namespace {

// Builds the level HUD under a parent object in a running level, then checks it by geometry and by
// colour. SetUp starts the level and fills hud_, whose status panel and popup menu the tests drive
// directly with values of their own. Positions and label sizes are compared as screen rectangles,
// while the cards and the time warning are judged by the share of matching pixels in a rendered
// picture.
class HudLayoutTest : public testing::OverLevelFixture {
 protected:
  void SetUp() override {
    StartLevel("prospector_hud", "Hud");
    // A fatal assertion inside a helper only leaves that helper, so the parent is checked again
    // here before it is dereferenced.
    ASSERT_NE(parent_, nullptr);
    hud_ = BuildLevelHud(*parent_);
    ASSERT_TRUE(hud_.status_panel && hud_.popup_menu);
    runner_->Frames(1);
  }

  static bool Red(SDL_Color c) { return c.r > 200 && c.g < 70 && c.b < 70; }
  // Cannot overlap with Red: this needs green above 170, Red needs it below 70. The blue floor
  // keeps out strong yellows and oranges, so (230, 190, 60) does not count.
  static bool Parchment(SDL_Color c) { return c.r > 200 && c.g > 170 && c.b > 110; }

  LevelHud hud_;
};

TEST_F(HudLayoutTest, PlatesSitInTheUpperCornersClearOfTheMinerAndThePlayArea) {
  const SDL_FRect play_area = runner_->world()
                                  .FindObject(MainScenePaths::kHookArea)
                                  ->GetComponent<engine::RectTransform>()
                                  ->ScreenRect();
  engine::GameObject* miner = runner_->world().FindObject(MainScenePaths::kMiner);
  const engine::Bounds body =
      miner->GetComponent<engine::SpriteRenderer>()->sprite()->local_bounds();
  const engine::Camera* camera = engine::Camera::AllCameras(runner_->world()).front();
  // The bounds are relative to the sprite's own origin, so the left edge is added to the miner's
  // position before the camera turns it into a screen x.
  const float miner_left =
      camera->WorldToScreenPoint(miner->transform().Position() + engine::Vec3{body.min().x, 0, 0})
          .x;
  const float miner_right =
      camera->WorldToScreenPoint(miner->transform().Position() + engine::Vec3{body.max().x, 0, 0})
          .x;

  const SDL_FRect score = ScreenRect("HudCanvas/ScorePlate");
  const SDL_FRect time = ScreenRect("HudCanvas/TimePlate");
  for (const SDL_FRect& plate : {score, time}) {
    EXPECT_GE(plate.y, 0);
    EXPECT_LE(plate.y + plate.h, play_area.y);  // taps on the field never land on the HUD
  }
  // A plate may touch the screen's edge but not the miner, hence the strict comparisons on the
  // inner sides only.
  EXPECT_GE(score.x, 0);
  EXPECT_LT(score.x + score.w, miner_left);
  EXPECT_GT(time.x, miner_right);
  EXPECT_LE(time.x + time.w, camera->ScreenWidth());
}

TEST_F(HudLayoutTest, TheLongestNumbersFitTheirLabels) {
  StatusPanel& status = *hud_.status_panel;
  // Targets grow by about a thousand a level and a level lasts about a minute; these are far
  // beyond what a run reaches.
  status.SetTimeCounter(999);
  status.SetLevel(99);
  status.SetScore(999999);
  status.SetTargetScore(999999);
  PopupMenu& popup = *hud_.popup_menu;
  popup.ShowLevelTarget(99, 999999);
  popup.ShowLevelComplete(true, 999999);
  runner_->Frames(30);  // past the level-target card's grow-in
  Picture("hud_longest_numbers.png");
  // Win and lost are shown in turn with a picture after each, so both Score labels have been drawn
  // before the loop measures them.
  popup.ShowLevelComplete(false, 999999);
  Picture("hud_longest_numbers_lost.png");

  const char* labels[] = {HudPaths::kTimeLabel,
                          HudPaths::kLevelLabel,
                          HudPaths::kScoreLabel,
                          HudPaths::kTargetLabel,
                          "PopupMenu/LevelTarget/Card/Ribbon/Title",
                          "PopupMenu/LevelTarget/Card/TargetScore",
                          "PopupMenu/LevelComplete/Win/Card/Score",
                          "PopupMenu/LevelComplete/Lost/Card/Score"};
  for (const char* path : labels) {
    auto* label = parent_->FindChild(path)->GetComponent<engine::Text>();
    const SDL_FRect box = ScreenRect(path);
    // A label that was never drawn would have width 0 and pass both fit checks below without
    // proving anything.
    ASSERT_GT(label->renderedSize().x, 0) << path << " was not drawn";
    EXPECT_LE(label->renderedSize().x, box.w) << path << ": " << label->text();
    EXPECT_LE(label->renderedSize().y, box.h) << path << ": " << label->text();
  }
}

TEST_F(HudLayoutTest, PicturesOfTheHudAndTheCards) {
  StatusPanel& status = *hud_.status_panel;
  PopupMenu& popup = *hud_.popup_menu;
  status.SetLevel(3);
  status.SetTargetScore(1250);
  status.SetScore(480);
  status.SetTimeCounter(57);
  runner_->Frames(1);
  const SDL_FRect time = ScreenRect(HudPaths::kTimeLabel);
  auto playing = Picture("hud_playing.png");
  ASSERT_NE(playing, nullptr);
  // The same rectangle is measured at 57 and at 9 seconds: no red at all first, then more than 5%
  // of it.
  EXPECT_EQ(Share(playing.get(), time, Red), 0);

  status.SetTimeCounter(9);
  runner_->Frames(1);
  auto warning = Picture("hud_time_warning.png");
  EXPECT_GT(Share(warning.get(), time, Red), 0.05f);

  // Covers x 560 to 720 and y 330 to 370. The bare field must stay under 5% parchment here, or
  // finding little of it after the card is hidden would mean nothing.
  const SDL_FRect card_middle{560, 330, 160, 40};
  EXPECT_LT(Share(playing.get(), card_middle, Parchment), 0.05f);
  popup.ShowLevelTarget(3, 1250);
  // Past the card's grow-in.
  runner_->Frames(30);
  auto target = Picture("hud_level_target.png");
  EXPECT_GT(Share(target.get(), {450, 455, 380, 12}, Parchment), 0.9f);

  popup.HideLevelTarget();
  runner_->Frames(1);
  EXPECT_LT(Share(Picture("hud_after_level_target.png").get(), card_middle, Parchment), 0.05f);

  // One patch serves both results, so each card must cover it by more than 90%.
  const SDL_FRect beside_score{410, 350, 80, 40};
  popup.ShowLevelComplete(true, 1340);
  EXPECT_GT(Share(Picture("hud_win.png").get(), beside_score, Parchment), 0.9f);
  popup.ShowLevelComplete(false, 960);
  EXPECT_GT(Share(Picture("hud_lost.png").get(), beside_score, Parchment), 0.9f);
}

}  // namespace
}  // namespace game
