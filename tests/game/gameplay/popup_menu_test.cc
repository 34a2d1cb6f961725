/*
 * Calls the popup's show and hide methods and reads the outcome back from the HUD objects: active
 * flags, label texts and the canvas's sorting order. The button tests tap a control and check the
 * record that lands in raised_, the fixture's list of events. Several tests show a card repeatedly
 * on one popup, so each call must also replace what the previous one left.
 */
#include "game/gameplay/popup_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "tests/game/gameplay/hud_fixture.h"

namespace game {
namespace {

using PopupMenuTest = testing::HudFixture;

TEST_F(PopupMenuTest, StartsHiddenWithEveryCard) {
  EXPECT_FALSE(Shown(HudPaths::kPopupMenu));
  EXPECT_FALSE(Find(HudPaths::kLevelTarget)->activeSelf());
  EXPECT_FALSE(Find(HudPaths::kLevelComplete)->activeSelf());
  EXPECT_FALSE(Find(HudPaths::kWin)->activeSelf());
  EXPECT_FALSE(Find(HudPaths::kLost)->activeSelf());
}

TEST_F(PopupMenuTest, LevelTargetShowsLevelAndTargetOverTheLevelThenHides) {
  auto* canvas = Find(HudPaths::kPopupMenu)->GetComponent<engine::Canvas>();
  popup().ShowLevelTarget(1, 650);
  EXPECT_TRUE(Shown(HudPaths::kLevelTarget));
  EXPECT_EQ(canvas->sortingOrder(), 3);
  EXPECT_EQ(Label("PopupMenu/LevelTarget/Card/Ribbon/Title")->text(), "LEVEL1");
  EXPECT_EQ(Label("PopupMenu/LevelTarget/Card/TargetScore")->text(), "$650");
  EXPECT_FALSE(Shown(HudPaths::kLevelComplete));

  popup().ShowLevelTarget(12, 3410);
  EXPECT_EQ(Label("PopupMenu/LevelTarget/Card/Ribbon/Title")->text(), "LEVEL12");
  EXPECT_EQ(Label("PopupMenu/LevelTarget/Card/TargetScore")->text(), "$3410");

  popup().HideLevelTarget();
  EXPECT_FALSE(Shown(HudPaths::kPopupMenu));
  EXPECT_FALSE(Find(HudPaths::kLevelTarget)->activeSelf());
  EXPECT_EQ(canvas->sortingOrder(), 0);
}

TEST_F(PopupMenuTest, LevelCompleteShowsExactlyOneVersionWithTheScore) {
  struct Case {
    bool is_win;
    int score;
    const char* shown;
  };
  // Win and loss alternate on the same popup, so each show has to switch the other version off.
  // The minus follows the dollar sign: -15 reads $-15.
  const Case cases[] = {
      {true, 700, "$700"}, {false, 400, "$400"}, {true, 0, "$0"}, {false, -15, "$-15"}};
  auto* canvas = Find(HudPaths::kPopupMenu)->GetComponent<engine::Canvas>();
  for (const Case& c : cases) {
    engine::LogCapture log;
    popup().ShowLevelComplete(c.is_win, c.score);
    SCOPED_TRACE(::testing::Message() << "win " << c.is_win << ", score " << c.score);
    EXPECT_EQ(canvas->sortingOrder(), 3);
    EXPECT_TRUE(Shown(HudPaths::kLevelComplete));
    EXPECT_EQ(Shown(HudPaths::kWin), c.is_win);
    EXPECT_EQ(Shown(HudPaths::kLost), !c.is_win);
    EXPECT_EQ(log.Count(engine::LogLevel::kInfo, "yo noob clear"), c.is_win ? 1 : 0);
    // The capture is new for each row, so one line on a win and none on a loss also rules out any
    // other message from the call.
    EXPECT_EQ(log.lines().size(), c.is_win ? 1u : 0u);
    // Both versions carry the score, whichever shows.
    EXPECT_EQ(Label("PopupMenu/LevelComplete/Win/Card/Score")->text(), c.shown);
    EXPECT_EQ(Label("PopupMenu/LevelComplete/Lost/Card/Score")->text(), c.shown);
  }
}

TEST_F(PopupMenuTest, EachResultButtonRaisesItsEventOnTheGlobalChannel) {
  struct Case {
    bool is_win;
    const char* button;
    const char* name;
    const char* record_class;
    bool click;
    const char* scene;
    float time_scale_after;
  };
  // Only the win card's next button ends with a time scale of 1; the other rows stay frozen. Its
  // event is still recorded at scale 0, which fixes the order: raise the event first, then restore
  // the scale.
  const Case cases[] = {
      {true, HudPaths::kWinNextButton, "LoadScene", "LoadSceneEventArgs", false, "Shop", 1},
      {true, HudPaths::kWinMenuButton, "ShowMenu", "GameEventArgs", false, "", 0},
      {false, HudPaths::kLostMenuButton, "ShowMenu", "ButtonEventArgs", true, "", 0},
      {false, HudPaths::kLostRetryButton, "ShowMenu", "ButtonEventArgs", true, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    popup().ShowLevelComplete(c.is_win, 500);
    Frame();
    // The level end freezes the game before the card can be pressed.
    engine::Time::SetTimeScale(0);
    // Drops records from the earlier rows, so the count below belongs to this tap alone.
    raised_.clear();
    Tap(c.button);
    ASSERT_EQ(raised_.size(), 1u);
    EXPECT_EQ(raised_[0].name, c.name);
    EXPECT_EQ(raised_[0].record_class, c.record_class);
    EXPECT_EQ(raised_[0].click, c.click);
    EXPECT_EQ(raised_[0].scene, c.scene);
    EXPECT_FALSE(raised_[0].additive);
    // The scene event goes out while the game is still frozen.
    EXPECT_EQ(raised_[0].time_scale, 0);
    EXPECT_EQ(engine::Time::TimeScale(), c.time_scale_after);
  }
}

TEST_F(PopupMenuTest, HiddenVersionsButtonsTakeNoTouches) {
  // The win card is up: the loss version's buttons, at the same places, do nothing.
  popup().ShowLevelComplete(true, 900);
  Frame();
  Tap(HudPaths::kLostRetryButton);
  // raised_ is not cleared here, so a count of one also shows that opening the card raised
  // nothing. The tap reaches the win version's control at that spot: the loss version's retry
  // button would have left a ButtonEventArgs record.
  ASSERT_EQ(raised_.size(), 1u);
  EXPECT_EQ(raised_[0].record_class, "LoadSceneEventArgs");
}

}  // namespace
}  // namespace game
